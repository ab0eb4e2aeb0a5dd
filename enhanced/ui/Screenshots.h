#pragma once
// Screenshot mode: opens the demo files of the current folder in each editor, shows every window and page and
// saves a picture of each as DIR/tq2e-<window>.png. For the documentation and for looking at the windows
// without a display.
#include <QString>

namespace platform {
class MessageService;
}

namespace enhanced {

/// The 776-byte team file of the demo folder, which keeps the 1024-byte tmdata.db1 of the other programs
/// beside it.
inline constexpr const char* kDemoTeamFile = "teams776/tmdata.db1";

int takeScreenshots(const QString& dir, platform::MessageService& messages);

} // namespace enhanced
