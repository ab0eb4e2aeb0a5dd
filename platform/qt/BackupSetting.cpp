#include "platform/qt/BackupSetting.h"

#include <QAction>
#include <QSettings>

#include <memory>

namespace platform {

namespace {
constexpr const char* kName = "Backups";

std::unique_ptr<QSettings> open(const QString& application, const QString& file) {
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "ORVALESOFT",
                                       application);
}
} // namespace

BackupSetting::BackupSetting(QString application, QString file)
    : application_(std::move(application)), file_(std::move(file)) {}

bool BackupSetting::enabled() const {
    const auto settings = open(application_, file_);
    // Anything but an explicit "no" keeps backups: losing an original costs more than a spare file.
    const QString v = settings->value(kName, "yes").toString().trimmed().toLower();
    return !(v == "no" || v == "false" || v == "0" || v == "off");
}

bool BackupSetting::store(bool on) {
    const auto settings = open(application_, file_);
    settings->setValue(kName, on ? "yes" : "no");
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString BackupSetting::fileName() const {
    return open(application_, file_)->fileName();
}

QAction* backupAction(BackupSetting& setting, QObject* parent, std::function<void(bool)> changed,
                      std::function<void(const QString&)> failed) {
    auto* action = new QAction(QString::fromLatin1(BackupSetting::kCaption), parent);
    action->setObjectName("BackupsMenu");
    action->setCheckable(true);
    action->setChecked(setting.enabled());
    QObject::connect(action, &QAction::toggled, parent,
                     [&setting, changed = std::move(changed), failed = std::move(failed)](bool on) {
                         if (!setting.store(on) && failed) failed(setting.fileName());
                         if (changed) changed(on);
                     });
    return action;
}

} // namespace platform
