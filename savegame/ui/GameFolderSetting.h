#pragma once
// The settings of TQX under the organisation "ORVALESOFT" and the application "TQX" (on Windows the registry
// key Software\ORVALESOFT\TQX of the current user): the game folder "TQPath" and the backup option.
#include <QString>

#include <memory>

class QSettings;

namespace savegame {

class GameFolderSetting {
  public:
    /// The user's own setting; with `file` an INI file instead (the demo and the tests keep theirs apart).
    explicit GameFolderSetting(QString file = {});

    /// The folder stored under "TQPath" (either spelling of the name), else the default folder.
    QString folder() const;

    /// Stores "TQpath" = `folder` and "Version" = "v1.0", so that folder() reads it back; false when the
    /// settings could not be written.
    bool store(const QString& folder);

    /// "C:\TQ2" on Windows, the folder TQ2 in the home folder elsewhere.
    static QString defaultFolder();

    /// "Backups": whether a save keeps FILE.bak of each file first (on unless stored off).
    bool backups() const;
    /// Stores the backup option; false when the settings could not be written.
    bool storeBackups(bool on);

    QString fileName() const;

  private:
    std::unique_ptr<QSettings> open() const;

    QString file_;
};

} // namespace savegame
