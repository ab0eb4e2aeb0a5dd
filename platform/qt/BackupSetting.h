#pragma once
// The backup option of a program: "Backups" under the organisation "ORVALESOFT" and the program's name (on
// Windows the registry key Software\ORVALESOFT\PROGRAM of the current user), on unless the user turned it
// off.
#include <QString>

#include <functional>

class QAction;
class QMenuBar;
class QWidget;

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

class MessageService;

/// A menu bar for `window`'s layout with "&Options" (objectName "OptionsMenu") holding the option as a
/// checkable item (objectName "BackupsMenu"): toggling it stores the option and hands the new state to
/// `changed`; a store that fails is an error message naming where the settings are kept.
QMenuBar* backupMenuBar(QWidget* window, BackupSetting& setting, std::function<void(bool)> changed,
                        MessageService& messages);

} // namespace platform
