#pragma once
#include <QString>

namespace savegame {

/// Pictures every window and editor page of TQX, on the saved games of `folder` (default: the current
/// folder), into `dirName` as tqx-<window>.png. 0 when every picture was written.
int takeScreenshots(const QString& dirName, const QString& folder);

} // namespace savegame
