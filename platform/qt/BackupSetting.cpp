#include "platform/qt/BackupSetting.h"

#include "platform/MessageService.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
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

QMenuBar* backupMenuBar(QWidget* window, BackupSetting& setting, std::function<void(bool)> changed,
                        MessageService& messages) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName("MainMenu");
    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("OptionsMenu");
    QAction* action = options->addAction(QString::fromLatin1(BackupSetting::kCaption));
    action->setObjectName("BackupsMenu");
    action->setCheckable(true);
    action->setChecked(setting.enabled());
    QObject::connect(action, &QAction::toggled, window,
                     [&setting, &messages, changed = std::move(changed)](bool on) {
                         if (!setting.store(on))
                             messages.error("The backup option could not be stored in " +
                                            QDir::toNativeSeparators(setting.fileName()).toStdString() + ".");
                         if (changed) changed(on);
                     });
    return bar;
}

} // namespace platform
