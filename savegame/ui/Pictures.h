#pragma once
// The drawn pictures of the start window and of the main window's face.
#include <QPixmap>

namespace savegame {

/// A football, `size` pixels across, on a transparent ground.
QPixmap ballPicture(int size);

/// A kit in the colours of two kit codes, on a transparent ground.
QPixmap kitPixmap(int shirt, int shorts, double scale);

/// A pitch seen from above, with its markings.
QPixmap pitchPicture(int width, int height);

} // namespace savegame
