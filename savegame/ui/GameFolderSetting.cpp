#include "savegame/ui/GameFolderSetting.h"

#include "platform/qt/BackupSetting.h"

#include <QDir>
#include <QSettings>

namespace savegame {

namespace {
constexpr const char* kReadName = "TQPath";
constexpr const char* kWrittenName = "TQpath";
constexpr const char* kVersion = "v1.0";
} // namespace

GameFolderSetting::GameFolderSetting(QString file) : file_(std::move(file)) {}

std::unique_ptr<QSettings> GameFolderSetting::open() const {
    if (!file_.isEmpty()) return std::make_unique<QSettings>(file_, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "ORVALESOFT", "TQX");
}

QString GameFolderSetting::fileName() const {
    return open()->fileName();
}

QString GameFolderSetting::defaultFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\TQ2");
#else
    return QDir::toNativeSeparators(QDir::home().filePath("TQ2"));
#endif
}

// The option shares the store of the game folder: the same file or registry key.
bool GameFolderSetting::backups() const {
    return platform::BackupSetting("TQX", file_).enabled();
}

bool GameFolderSetting::storeBackups(bool on) {
    return platform::BackupSetting("TQX", file_).store(on);
}

// The registry compares value names without regard to case; other stores may not, so any spelling counts,
// the one this program reads first.
QString GameFolderSetting::folder() const {
    const auto settings = open();
    if (settings->contains(kReadName)) return settings->value(kReadName).toString();
    for (const QString& key : settings->childKeys())
        if (key.compare(kReadName, Qt::CaseInsensitive) == 0) return settings->value(key).toString();
    return defaultFolder();
}

bool GameFolderSetting::store(const QString& folder) {
    const auto settings = open();
    // Where names are compared by case, an older "TQPath" would shadow the value written now.
    for (const QString& key : settings->childKeys())
        if (key != kWrittenName && key.compare(kReadName, Qt::CaseInsensitive) == 0) settings->remove(key);
    settings->setValue("Version", kVersion);
    settings->setValue(kWrittenName, folder);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

} // namespace savegame
