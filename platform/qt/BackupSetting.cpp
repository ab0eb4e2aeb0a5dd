/*
 * Keeps on/off options in QSettings and puts them into a menu as checkable items. Each read or
 * write opens the settings anew, so an OnOffSetting holds only where its value lives, not the
 * value itself. Toggling an item stores the new state first and then tells the caller's callback.
 */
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
// A given file name selects an INI file; with an empty one the platform's own per-user store is
// used.
std::unique_ptr<QSettings> open(const QString& application, const QString& file) {
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "ORVALESOFT",
                                       application);
}
} // namespace

OnOffSetting::OnOffSetting(QString application, QString key, QString file)
    : application_(std::move(application)), key_(std::move(key)), file_(std::move(file)) {}

bool OnOffSetting::enabled() const {
    const auto settings = open(application_, file_);
    // Anything but an explicit "no" keeps the option on: each of them guards the user's data.
    const QString v = settings->value(key_, "yes").toString().trimmed().toLower();
    // A missing key reads as "yes" and so counts as on. " OFF " is trimmed and lowered to "off"
    // and counts as off, while an unknown word such as "maybe" counts as on.
    return !(v == "no" || v == "false" || v == "0" || v == "off");
}

bool OnOffSetting::store(bool on) {
    const auto settings = open(application_, file_);
    settings->setValue(key_, on ? "yes" : "no");
    // setValue() alone may leave the write for later; sync() carries it out now, so that status()
    // can report a failure.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString OnOffSetting::fileName() const {
    return open(application_, file_)->fileName();
}

QMenuBar* backupMenuBar(QWidget* window, BackupSetting& setting, std::function<void(bool)> changed,
                        MessageService& messages) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName("MainMenu");
    QMenu* options = bar->addMenu("&Options");
    options->setObjectName("OptionsMenu");
    addOptionItem(options, setting, QString::fromLatin1(BackupSetting::kCaption), "BackupsMenu",
                  std::move(changed), messages);
    return bar;
}

QAction* addOptionItem(QMenu* menu, OnOffSetting& setting, const QString& caption, const char* objectName,
                       std::function<void(bool)> changed, MessageService& messages) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    action->setCheckable(true);
    // Set before toggled is connected, so that showing the stored state neither writes it back nor
    // calls the callback.
    action->setChecked(setting.enabled());
    // setting and messages are captured by reference and must outlive the menu; caption and
    // callback are held by the lambda itself.
    QObject::connect(action, &QAction::toggled, menu,
                     [&setting, &messages, caption, changed = std::move(changed)](bool on) {
                         if (!setting.store(on))
                             messages.error("The option \"" + caption.toStdString() +
                                            "\" could not be stored in " +
                                            QDir::toNativeSeparators(setting.fileName()).toStdString() + ".");
                         // Runs even when storing failed, so the choice still reaches the caller.
                         // An empty callback is allowed.
                         if (changed) changed(on);
                     });
    return action;
}

} // namespace platform
