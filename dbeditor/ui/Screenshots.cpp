/*
 * Drives the editor without a user and saves PNG pictures of its pages, dialogs and menus.
 * runScreenshots() writes a temporary settings file and opens the folder with a message service
 * and a load dialog that answer by themselves, then walks through the window. Shooter takes the
 * pictures and remembers whether a save failed. The Find comes after the plain pages and the
 * menus, so that its result does not show up in their pictures.
 */
#include "Screenshots.h"

#include "AddFolderDialog.h"
#include "CheckDataSetDialog.h"
#include "DatabaseEditorWindow.h"
#include "EditCommands.h"
#include "LoadKindsDialog.h"
#include "PlayerWizardDialog.h"
#include "PreferencesDialog.h"
#include "RecordListModel.h"
#include "SaveKindsDialog.h"
#include "StartPage.h"
#include "TablePage.h"
#include "TeamPickerWindow.h"
#include "dbeditor/core/DataEditor.h"
#include "platform/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>

#include <iostream>
#include <utility>

namespace dbeditor {
namespace {

/// Nobody is there to answer: messages are logged, every question is answered Yes and an input box with the
/// text set beforehand (or Cancel).
class LoggedMessages final : public platform::MessageService {
  public:
    std::optional<std::string> answer;
    void error(const std::string& text) override { log("error", text); }
    void information(const std::string& text) override { log("information", text); }
    void warning(const std::string& text) override { log("warning", text); }
    bool warningYesNo(const std::string& text) override { return log("warning", text); }
    bool warningOkCancel(const std::string& text) override { return log("warning", text); }
    bool confirmYesNo(const std::string& text) override { return log("confirmation", text); }
    bool confirmOkCancel(const std::string& text) override { return log("confirmation", text); }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        // Handing the answer out also empties it, so one text serves one input box. A second box,
        // such as a repeated question, gets nullopt and counts as cancelled.
        return std::exchange(answer, std::nullopt);
    }

  private:
    // The constant true is what the question methods pass on as Yes or OK; the plain messages
    // ignore it.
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

// Calling the object takes one picture; dialog() and menu() wrap that call in showing and hiding.
// A failed save does not stop the run, but ok_ stays false from then on.
class Shooter {
  public:
    explicit Shooter(QString outDir) : dir_(std::move(outDir)) {}
    bool ok() const { return ok_; }
    void operator()(QWidget* w, const QString& name) {
        // Handling events can post new ones, such as a layout change followed by a repaint, so the
        // queue is run several times before the widget is grabbed.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        const QString file = QDir(dir_).filePath("tq2ed-" + name + ".png");
        if (!w->grab().save(file)) {
            std::cerr << "could not write " << file.toStdString() << "\n";
            ok_ = false;
        }
    }
    // Uses show() because exec() would wait in its own event loop for somebody to close the
    // dialog.
    void dialog(QWidget* dialog, const QString& name) {
        dialog->show();
        (*this)(dialog, name);
        dialog->hide();
    }
    /// A pop-up menu as it opens over `list`, with its items enabled for what is loaded.
    void menu(QMenu* menu, QListView* list, const QString& name) {
        // popup() returns at once, where exec() would wait for a choice. It expects screen
        // coordinates, hence the mapping of a point just inside the list's corner.
        menu->popup(list->mapToGlobal(QPoint(8, 8)));
        (*this)(menu, name);
        menu->hide();
    }

  private:
    QString dir_;
    bool ok_ = true;
};

/// The editing commands' dialogs and menus, and a page after a Find.
void shootEditing(DatabaseEditorWindow& form, LoggedMessages& messages, Shooter& shoot) {
    EditCommands& commands = *form.commands();
    PlayerWizardDialog* wizard = commands.wizard();
    wizard->prepare();
    // Rows count from 0, so this picks the ninth description.
    wizard->descriptions()->setCurrentRow(8);
    shoot.dialog(wizard, "Tcreation");
    wizard->pages()->setCurrentIndex(2);
    shoot.dialog(wizard, "Tcreation-strengths");

    commands.teamForm()->fill(teamPickerNames(form.editor().tables(), kPickPlayerNation));
    shoot.dialog(commands.teamForm(), "TTeamForm");

    for (Page p : {Page::Players, Page::Teams, Page::Managers, Page::Histories}) {
        form.mainFrame()->setCurrentWidget(form.page(p));
        shoot.menu(commands.popup(p), form.page(p)->list(), QString::fromUtf8(listByPopupName(p).data()));
    }

    form.mainFrame()->setCurrentWidget(form.page(Page::Players));
    form.page(Page::Players)->frame()->setCurrentIndex(0);
    // Has to be set before find(): an input box that opens with no answer waiting is treated as
    // cancelled.
    messages.answer = "smith";
    commands.find();
    shoot(&form, "PlayerPage-after-find");
}

} // namespace

// Returns 0 when all pictures were saved, and 1 when the output folder could not be created or a
// picture could not be written.
int runScreenshots(const QString& outDir, const QString& folder) {
    if (!QDir().mkpath(outDir)) {
        std::cerr << "cannot create " << outDir.toStdString() << "\n";
        return 1;
    }
    // A settings file of its own that lists the folder, so that the start page shows it, with the continent
    // names of the English edition, so that national teams are told from clubs.
    QTemporaryDir settingsDir;
    // absolutePath() drops a trailing separator, so one is added back to the entry for the path
    // list.
    const QString folderText = QDir::toNativeSeparators(QDir(folder).absolutePath()) + QDir::separator();
    QFile settings(settingsDir.filePath("tq2ed.dat"));
    if (settings.open(QIODevice::WriteOnly))
        settings.write(
            ("Europe\r\nAfrica\r\nAsia\r\nOceania\r\nSouth America\r\nCONCACAF\r\nno\r\nno\r\n1\r\n" +
             folderText + "\r\n")
                .toUtf8());
    // Closing flushes the text to disk before the window below is given the file.
    settings.close();
    LoggedMessages messages;
    // Declared after the settings folder and the message service, so the window is destroyed
    // before both of them.
    DatabaseEditorWindow form(messages, settingsDir.filePath("tq2ed.dat").toStdString());
    form.show();
    AllKinds allKinds;
    form.openFolder(QDir::toNativeSeparators(QDir(folder).absolutePath()).toStdString(), allKinds);

    Shooter shoot(outDir);
    form.mainFrame()->setCurrentWidget(form.startPage());
    shoot(&form, "start");
    for (Page p : {Page::Players, Page::Teams, Page::Managers, Page::Histories}) {
        TablePage* page = form.page(p);
        form.mainFrame()->setCurrentWidget(page);
        // A page without sub-pages is taken whole under its own object name. Otherwise each
        // sub-page gives the name: the Teams page yields tq2ed-TeamDetails.png,
        // tq2ed-TeamSkills.png and tq2ed-TeamTactics.png.
        if (!page->frame()) {
            shoot(&form, page->objectName());
            continue;
        }
        for (int sub = 0; sub < page->frame()->count(); ++sub) {
            page->frame()->setCurrentIndex(sub);
            shoot(&form, page->frame()->widget(sub)->objectName());
        }
        // Back to the first sub-page, which is then the one behind the menus shot later.
        page->frame()->setCurrentIndex(0);
    }

    // Fixed flags and not the kinds really found, so this picture does not depend on the folder.
    form.readForm()->offer({true, true, true, false});
    shoot.dialog(form.readForm(), "TReadForm");
    form.writeForm()->offer(form.editor().saveDialogKinds());
    shoot.dialog(form.writeForm(), "TWriteForm");
    form.preferencesForm()->load();
    shoot.dialog(form.preferencesForm(), "TPreferencesForm");
    form.addPathForm()->setFolder(folder);
    shoot.dialog(form.addPathForm(), "TAddPathForm");
    shootEditing(form, messages, shoot);
    form.checkForm()->offer(form.editor().checkDataSet());
    shoot.dialog(form.checkForm(), "TCheckForm");
    return shoot.ok() ? 0 : 1;
}

} // namespace dbeditor
