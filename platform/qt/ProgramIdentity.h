#pragma once

class QString;

namespace platform {

/// Gives the application its name, its own window icon and its desktop-file name, so that desktops match
/// its windows to the installed entry. `id` is the program's short name ("tq2ed", "tqx", ...).
void setProgramIdentity(const QString& applicationName, const QString& id);

} // namespace platform
