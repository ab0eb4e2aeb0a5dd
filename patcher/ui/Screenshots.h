#pragma once
// Screenshot mode: opens the game folder in the current directory, shows each form and saves a picture of
// it as DIR/tqh16-<form>.png. For the documentation and for looking at the forms without a display.
#include <QString>

namespace platform {
class MessageService;
}

namespace patcher {

int takeScreenshots(const QString& dir, platform::MessageService& messages);

} // namespace patcher
