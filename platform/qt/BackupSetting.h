#pragma once
// A program's on/off options under the organisation "ORVALESOFT" and the program's name (on Windows the
// registry key Software\ORVALESOFT\PROGRAM of the current user), each on unless the user turned it off: the
// backup option "Backups" and the others a program keeps beside it.
#include "platform/BackupCaption.h"

#include <QString>

#include <functional>
#include <utility>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class OnOffSetting {
  public:
    /// The value `key` of the user's own settings of `application`; with `file` an INI file instead (tests
    /// and demos keep theirs apart).
    OnOffSetting(QString application, QString key, QString file = {});

    /// True unless "no" was stored.
    bool enabled() const;
    /// Stores the option; false when the settings could not be written.
    bool store(bool on);
    /// Where the option is kept, for messages.
    QString fileName() const;

  private:
    QString application_, key_, file_;
};

/// Whether a save keeps FILE.bak first.
class BackupSetting : public OnOffSetting {
  public:
    static constexpr const char* kCaption = kBackupCaption;

    explicit BackupSetting(QString application, QString file = {})
        : OnOffSetting(std::move(application), "Backups", std::move(file)) {}
};

class MessageService;

/// Adds the option to `menu` as a checkable item named `objectName`: toggling it stores the option and hands
/// the new state to `changed`; a store that fails is an error message naming where the settings are kept.
QAction* addOptionItem(QMenu* menu, OnOffSetting& setting, const QString& caption, const char* objectName,
                       std::function<void(bool)> changed, MessageService& messages);

/// A menu bar for `window`'s layout with "&Options" (objectName "OptionsMenu") holding the option as a
/// checkable item (objectName "BackupsMenu"): toggling it stores the option and hands the new state to
/// `changed` (see addOptionItem).
QMenuBar* backupMenuBar(QWidget* window, BackupSetting& setting, std::function<void(bool)> changed,
                        MessageService& messages);

} // namespace platform
