#pragma once
// The backup option of a program: "Backups" under the organisation "ORVALESOFT" and the program's name (on
// Windows the registry key Software\ORVALESOFT\PROGRAM of the current user), on unless the user turned it
// off.
#include <QString>

#include <functional>

class QAction;
class QObject;

namespace platform {

class BackupSetting {
  public:
    /// The caption of the option wherever a program shows it.
    static constexpr const char* kCaption = "Keep .bak copies of original files";

    /// The user's own settings of `application`; with `file` an INI file instead (tests and demos keep
    /// theirs apart).
    explicit BackupSetting(QString application, QString file = {});

    /// Whether a save keeps FILE.bak first; true when the value was never stored.
    bool enabled() const;
    /// Stores the option; false when the settings could not be written.
    bool store(bool on);
    /// Where the option is kept, for messages.
    QString fileName() const;

  private:
    QString application_, file_;
};

/// A checkable menu item (objectName "BackupsMenu") showing the option: toggling it stores the option and
/// hands the new state to `changed`. A store that fails is told to `failed` with the settings' name.
QAction* backupAction(BackupSetting& setting, QObject* parent, std::function<void(bool)> changed,
                      std::function<void(const QString&)> failed);

} // namespace platform
