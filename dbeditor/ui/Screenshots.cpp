#include "Screenshots.h"

#include "RecordListModel.h"
#include "StartPage.h"
#include "TAddPathForm.h"
#include "TCheckForm.h"
#include "TMainForm.h"
#include "TPreferencesForm.h"
#include "TReadForm.h"
#include "TWriteForm.h"
#include "TablePage.h"
#include "dbeditor/core/DataEditor.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <iostream>

namespace dbeditor {
namespace {

/// Nobody is there to answer: messages are logged and every question is answered Yes.
class LoggedMessages final : public platform::MessageService {
public:
    void error(const std::string& text) override { log("error", text); }
    void information(const std::string& text) override { log("information", text); }
    void warning(const std::string& text) override { log("warning", text); }
    bool warningYesNo(const std::string& text) override { return log("warning", text); }
    bool confirmYesNo(const std::string& text) override { return log("confirmation", text); }
    bool confirmOkCancel(const std::string& text) override { return log("confirmation", text); }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override { return std::nullopt; }

private:
    static bool log(const char* kind, const std::string& text) {
        std::cerr << "TQ2ED " << kind << ": " << text << "\n";
        return true;
    }
};

/// The load dialog with every kind found checked.
class AllKinds final : public LoadDialog {
public:
    std::optional<LoadedKinds> choose(const LoadedKinds& available) override { return available; }
};

class Shooter {
public:
    explicit Shooter(QString outDir) : dir_(std::move(outDir)) {}
    bool ok() const { return ok_; }
    void operator()(QWidget* w, const QString& name) {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        const QString file = QDir(dir_).filePath("tq2ed-" + name + ".png");
        if (!w->grab().save(file)) {
            std::cerr << "could not write " << file.toStdString() << "\n";
            ok_ = false;
        }
    }
    void dialog(QWidget* dialog, const QString& name) {
        dialog->show();
        (*this)(dialog, name);
        dialog->hide();
    }

private:
    QString dir_;
    bool ok_ = true;
};

} // namespace

int runScreenshots(const QString& outDir, const QString& folder) {
    if (!QDir().mkpath(outDir)) {
        std::cerr << "cannot create " << outDir.toStdString() << "\n";
        return 1;
    }
    // A settings file of its own that lists the folder, so that the start page shows it.
    QTemporaryDir settingsDir;
    const QString folderText = QDir::toNativeSeparators(QDir(folder).absolutePath()) + QDir::separator();
    QFile settings(settingsDir.filePath("tq2ed.dat"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(("\r\n\r\n\r\n\r\n\r\n\r\nno\r\nno\r\n1\r\n" + folderText + "\r\n").toUtf8());
    settings.close();
    LoggedMessages messages;
    TMainForm form(messages, settingsDir.filePath("tq2ed.dat").toStdString());
    form.show();
    AllKinds allKinds;
    form.openFolder(QDir::toNativeSeparators(QDir(folder).absolutePath()).toStdString(), allKinds);

    Shooter shoot(outDir);
    form.mainFrame()->setCurrentWidget(form.startPage());
    shoot(&form, "start");
    for (Page p : {Page::Players, Page::Teams, Page::Managers, Page::Histories}) {
        TablePage* page = form.page(p);
        form.mainFrame()->setCurrentWidget(page);
        if (!page->frame()) {
            shoot(&form, page->objectName());
            continue;
        }
        for (int sub = 0; sub < page->frame()->count(); ++sub) {
            page->frame()->setCurrentIndex(sub);
            shoot(&form, page->frame()->widget(sub)->objectName());
        }
        page->frame()->setCurrentIndex(0);
    }

    form.readForm()->offer({true, true, true, false});
    shoot.dialog(form.readForm(), "TReadForm");
    form.writeForm()->offer(form.editor().saveDialogKinds());
    shoot.dialog(form.writeForm(), "TWriteForm");
    form.preferencesForm()->load();
    shoot.dialog(form.preferencesForm(), "TPreferencesForm");
    form.addPathForm()->setFolder(folder);
    shoot.dialog(form.addPathForm(), "TAddPathForm");
    form.checkForm()->offer(form.editor().checkDataSet());
    shoot.dialog(form.checkForm(), "TCheckForm");
    return shoot.ok() ? 0 : 1;
}

} // namespace dbeditor
