#pragma once
// The main menu's two pictures, drawn rather than shipped.
#include <QPixmap>

namespace patcher {

QPixmap pitchPicture(int width, int height);
QPixmap ballPicture(int size);

} // namespace patcher
