#pragma once

namespace platform {

/// The caption of the backup option wherever a program shows it or a message names it.
inline constexpr const char* kBackupCaption = "Keep .bak copies of original files";

} // namespace platform
