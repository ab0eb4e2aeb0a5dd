#pragma once
#include <QString>

namespace dbeditor {

/// Opens `folder` with every kind found, renders the main window on each page and sub-page and each
/// dialog into `outDir`/tq2ed-<name>.png, and returns the exit status. Messages go to stderr and every
/// question is answered Yes; the settings file is a temporary one.
int runScreenshots(const QString& outDir, const QString& folder);

} // namespace dbeditor
