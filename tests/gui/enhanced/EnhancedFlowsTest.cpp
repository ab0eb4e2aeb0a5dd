// TQ2E's windows wired to its core: load each demo file through the open dialog, step, search, edit, save,
// open the file again and see the change, and nothing else of the file changed.
#include "DemoFolder.h"
#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "enhanced/core/Messages.h"
#include "enhanced/ui/AboutDialog.h"
#include "enhanced/ui/HistoryEditorWindow.h"
#include "enhanced/ui/LauncherWindow.h"
#include "enhanced/ui/ManagerEditorWindow.h"
#include "enhanced/ui/PlayerEditorWindow.h"
#include "enhanced/ui/SearchDialog.h"
#include "enhanced/ui/TeamEditorWindow.h"

#include "gamedata/FileIO.h"
#include "gamedata/HistoryFile.h"
#include "platform/qt/QtMessageService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace enhanced;
using fixtures::ScriptedMessages;
namespace fs = std::filesystem;

namespace {

// Looks the control up by object name anywhere below `form`. qFatal ends the whole run on a wrong
// name or type, so callers use the result without a null check, and a control renamed in a window
// shows up here by its name.
template <class T = QWidget> T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(name);
    if (!w) qFatal("no control %s in %s", name, qPrintable(form->objectName()));
    return w;
}

// The press and release are delivered before this returns. When the click opens a modal dialog,
// control comes back after that dialog has closed, so whenModal has to be called first.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Replaces the text through key events, so the box reports an edit by the user, which setText
// would not. The focus stays in the box and no Return is sent; a test that needs the "left"
// handler calls leave afterwards.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // The two encodings agree for plain ASCII alone, which is what keyClicks can type. "Zoë" is 3
    // bytes in Latin-1 and 4 in UTF-8, so it goes in through insert.
    if (text.toLatin1() == text.toUtf8())
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

/// Leaves a box the way the user does, so that its "left after a change" handler runs.
void leave(QLineEdit* edit) {
    // Return makes a QLineEdit emit editingFinished while the focus stays where it is.
    QTest::keyClick(edit, Qt::Key_Return);
}

QString boxText(QWidget* form, const char* name) {
    return child<QLineEdit>(form, name)->text();
}

/// Runs `answer` on the modal dialog that `open` brings up, once it is up.
void whenModal(const std::function<void(QWidget*)>& answer) {
    // The zero timer fires in the dialog's own event loop, so this must be called before the
    // command that opens the dialog; afterwards the command would already be blocking. `answer` is
    // copied because this function has returned by then. A failed QVERIFY here leaves just the
    // lambda: the test is marked failed, but an unanswered dialog stays open.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        answer(modal);
    });
}

} // namespace

// Qt Test runs init before and cleanup after each test slot, so every test starts with a fresh
// data folder, an empty message list and a launcher on its own settings file. The tests drive the
// controls by object name, then check three places: the window, the scripted messages and the
// bytes on disk. The private helpers above the slots are not run as tests.
class EnhancedFlows : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::TempDir> dir;
    // A second folder, so that the settings never appear among the game files that the open dialog
    // lists.
    std::unique_ptr<fixtures::TempDir> home; // the test's own settings
    // Needs `home`, so init creates that first. Further launchers built on this same path read
    // back what the first one stored.
    QString settingsFile() const { return QString::fromStdString((home->path() / "tq2e.ini").string()); }
    ScriptedMessages messages;
    // Declared after `messages`, so it is also destroyed before them should a test object go away
    // with the window still there.
    std::unique_ptr<LauncherWindow> main;

    fs::path file(const char* name) const { return dir->path() / name; }

    /// Loads `path` through the open dialog, as the user does.
    QWidget* load(const fs::path& path) {
        // Set up before loadCommand, which does not return until the dialog is answered. `path` is
        // captured by value because the lambda runs later, from the event loop.
        whenModal([path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("TQ2 Data Open"));
            dialog->selectFile(QString::fromStdString(path.string()));
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        // Returns once the file dialog has closed. The editor is then on show as the active modal
        // window without blocking, which is why it can be handed back to the test; null means that
        // no editor opened.
        main->loadCommand();
        QApplication::processEvents();
        return QApplication::activeModalWidget();
    }

    /// The file opened again in its editor (closing the editor on show first).
    template <class Form> void reopen(Form* form, const fs::path& path) {
        // Closing first makes the next openFile read the file from disk again, so the checks that
        // follow see what was saved and not what was left in the boxes. Callers save beforehand,
        // as closing with an edit pending could raise the question about unsaved changes.
        form->close();
        QCOMPARE(main->openFile(path), form);
    }

  private slots:
    // The order matters: the demo files must exist before the current folder is set to them, and
    // `home` must exist before settingsFile() is called for the launcher.
    void init() {
        dir = std::make_unique<fixtures::TempDir>();
        fixtures::writeDemoFolder(dir->path());
        // The open dialog starts in the current folder, as the program runs in the game's folder.
        QDir::setCurrent(QString::fromStdString(dir->path().string()));
        // The one ScriptedMessages object serves all the tests, so what an earlier test left in it
        // would break the checks for an empty list.
        messages.clear();
        home = std::make_unique<fixtures::TempDir>();
        main = std::make_unique<LauncherWindow>(messages, nullptr, settingsFile());
        main->show();
    }
    // The window goes before the files it worked on. The current folder is moved away before `dir`
    // is released, since some systems will not delete a folder that is a process's current one.
    void cleanup() {
        main.reset();
        QDir::setCurrent(QDir::tempPath());
        dir.reset();
    }

    void openDialogOffersDatabaseFilesInAnyLetterCase() {
        // A second players file with an upper-case name, and below it a text file that the filter
        // has to leave out.
        fixtures::writeBytes(file("PLAYERS.DB1"), gamedata::readFile(file("players.db1")));
        fixtures::writeBytes(file("notes.txt"), gamedata::Bytes(3, std::byte{'x'}));
        QStringList shown;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            // Closed however the checks end, so that a failure cannot leave the test waiting on the dialog.
            const auto close = qScopeGuard([dialog] { dialog->reject(); });
            QCOMPARE(dialog->nameFilters(), QStringList{"TQ Database (*.db1, plhist98.bin)"});
            auto* model = dialog->findChild<QFileSystemModel*>();
            const QModelIndex folder = model->index(QString::fromStdString(dir->path().string()));
            // QFileSystemModel fills its rows from another thread, so the count is polled until it
            // arrives. Six is the five entries of the demo folder, teams776 among them, plus
            // PLAYERS.DB1; notes.txt must not count.
            QTRY_COMPARE(model->rowCount(folder), 6);
            for (int r = 0; r < model->rowCount(folder); ++r) {
                shown << model->index(r, 0, folder).data().toString();
                // The Type column says what a game file holds, in any letter case.
                if (shown.back().compare("players.db1", Qt::CaseInsensitive) == 0)
                    QCOMPARE(model->index(r, 2, folder).data().toString(), QString("Players (TQ database)"));
            }
        });
        main->loadCommand();
        // The model's own order does not matter after this. The sort is case-sensitive, so the
        // capital P of PLAYERS.DB1 comes before the lower-case m of mgdata.db1.
        shown.sort();
        QCOMPARE(shown, (QStringList{"PLAYERS.DB1", "mgdata.db1", "players.db1", "plhist98.bin", "teams776",
                                     "tmdata.db1"}));
        QVERIFY(main->isVisible()); // Cancel: nothing opened
    }

    void eachDemoFileOpensInItsEditorAndTheMainWindowHidesMeanwhile() {
        // The team file comes from its own subfolder: the tmdata.db1 directly in the data folder
        // is the one that the editor refuses, as the next test shows.
        const std::pair<fs::path, QWidget*> cases[] = {
            {file("players.db1"), main->playerForm()},
            {dir->path() / fixtures::kEnhancedTeamsFolder / "tmdata.db1", main->teamForm()},
            {file("mgdata.db1"), main->managerForm()},
            {file("plhist98.bin"), main->historyForm()},
        };
        for (const auto& [path, form] : cases) {
            QCOMPARE(load(path), form);
            QVERIFY(form->isVisible());
            QVERIFY(!main->isVisible());
            QCOMPARE(form->windowTitle(), QString("TQ2E Data Editor v2.00"));
            // Closing the editor is what brings the launcher back, and the next round needs it
            // visible to load from.
            form->close();
            QVERIFY(main->isVisible());
        }
        QVERIFY(messages.empty());
    }

    void aWrongFileIsRefusedAndTheMainWindowStays() {
        // A refusal gives a null result and exactly one message, and the launcher was never
        // hidden.
        QVERIFY(!main->openFile(file("tmdata.db1"))); // the 1024-byte teams
        QVERIFY(main->isVisible());
        QCOMPARE(messages.messages().size(), std::size_t{1});
        QVERIFY(messages.last().text.starts_with(enhanced::text::kNotCorrectFile));
    }

    void playerStepEditSaveAndReopen() {
        const fs::path path = file("players.db1");
        const gamedata::Bytes before = gamedata::readFile(path);
        auto* form = main->playerForm();
        QCOMPARE(load(path), form);
        const QString firstName = boxText(form, "FirstName");
        QCOMPARE(child<QTabWidget>(form, "PlayerPage")->currentIndex(), 0);
        // Record 1 is on show, so there is nothing to step back to, and "search next" stays off
        // until a search has found something.
        QVERIFY(!child<QToolButton>(form, "PrevPlayer")->isEnabled());
        QVERIFY(!child<QToolButton>(form, "SearchNextPlayer")->isEnabled());
        QCOMPARE(child<QToolButton>(form, "MoreNextPlayer")->toolTip(), QString("Next 10 player"));
        // From record 1, ten forward and then one more gives record 12, the number Label29 must
        // show. A record in the middle of the file lets the byte check at the end look at both
        // sides of it.
        click(child<QToolButton>(form, "MoreNextPlayer"));
        click(child<QToolButton>(form, "NextPlayer"));
        QCOMPARE(child<QLabel>(form, "Label29")->text(), QString("12"));
        QVERIFY(child<QToolButton>(form, "FirstPlayer")->isEnabled());

        retype(child<QLineEdit>(form, "FirstName"), QString::fromUtf8("Zoë"));
        retype(child<QLineEdit>(form, "Age"), "33");
        auto* sweeper = child<QSpinBox>(form, "UpDown2");
        // Starts from a known value, so that three steps up would reach 3 if the box did not stop
        // at 2.
        sweeper->setValue(0);
        QTest::keyClick(sweeper, Qt::Key_Up);
        QTest::keyClick(sweeper, Qt::Key_Up);
        QTest::keyClick(sweeper, Qt::Key_Up); // stops at 2, no wrapping
        QCOMPARE(boxText(form, "Sw"), QString("2"));
        child<QTabWidget>(form, "PlayerPage")->setCurrentIndex(1);
        // One press fills in many abilities at once: Ability goes to 255 but InjProne to 1.
        // Potential, which is looked at after reopening, must be 255 as well.
        click(child<QPushButton>(form, "BitBtn1"));
        QCOMPARE(boxText(form, "Ability"), QString("255"));
        QCOMPARE(boxText(form, "InjProne"), QString("1"));
        click(child<QToolButton>(form, "SavePlayerData"));
        QVERIFY(messages.empty());

        click(child<QToolButton>(form, "ExitPlayerEdit"));
        QVERIFY(main->isVisible());
        reopen(form, path);
        QCOMPARE(child<QTabWidget>(form, "PlayerPage")->currentIndex(), 0); // opens on "Page 1" again
        QCOMPARE(boxText(form, "FirstName"), firstName);                    // record 1
        // Reopening starts at record 1 again, so eleven single steps lead back to the edited
        // record 12.
        for (int i = 0; i < 11; ++i)
            click(child<QToolButton>(form, "NextPlayer"));
        QCOMPARE(boxText(form, "FirstName"), QString::fromUtf8("Zoë"));
        QCOMPARE(boxText(form, "Age"), QString("33"));
        QCOMPARE(boxText(form, "Sw"), QString("2"));
        QCOMPARE(boxText(form, "Potential"), QString("255"));

        const gamedata::Bytes after = gamedata::readFile(path);
        QCOMPARE(after.size(), before.size());
        // Record 12 has index 11, so it starts at 666 + 11 * 215 = 3031 and ends before 3246.
        // Bytes outside that range must be as they were.
        const std::size_t start = 666 + 11 * 215;
        // The sizes were compared first, and a failed QCOMPARE leaves the test, so after[i] stays
        // within the data. A failure prints the offset of the first byte that differs.
        for (std::size_t i = 0; i < before.size(); ++i)
            if (i < start || i >= start + 215)
                QVERIFY2(after[i] == before[i], qPrintable(QString::number(i)));
    }

    void theBackupOptionIsOnByDefaultAndKeptWhenToggled() {
        QAction* option = main->backupsMenu();
        QCOMPARE(option->text(), QString("Keep .bak copies of original files"));
        QVERIFY(option->isCheckable());
        QVERIFY(option->isChecked());
        const fs::path path = file("mgdata.db1");
        const gamedata::Bytes before = gamedata::readFile(path);
        auto* form = main->managerForm();
        QCOMPARE(main->openFile(path), form);
        retype(child<QLineEdit>(form, "FirstName"), "Ann");
        click(child<QToolButton>(form, "SaveMngData"));
        QVERIFY(messages.empty());
        // The copy holds the bytes from before the save, so it must have been taken before the new
        // data was written.
        QCOMPARE(gamedata::readFile(file("mgdata.db1.bak")), before);
        form->close();

        // Switching the option must reach both the launcher's backup object at once and the
        // settings file, where it is stored as the text "no".
        option->trigger();
        QVERIFY(!main->backups().enabled());
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("Backups").toString(), QString("no"));
        fs::remove(file("mgdata.db1.bak"));
        // A different editor is used for the second save, which shows that the option holds for
        // more than the manager window. No copy of players.db1 has been made so far, so a .bak
        // found afterwards could come from this save alone.
        const fs::path players = file("players.db1");
        QCOMPARE(main->openFile(players), static_cast<QWidget*>(main->playerForm()));
        retype(child<QLineEdit>(main->playerForm(), "FirstName"), "Bo");
        click(child<QToolButton>(main->playerForm(), "SavePlayerData"));
        QVERIFY(messages.empty());
        QVERIFY(!fs::exists(file("players.db1.bak")));
        main->playerForm()->close();

        // The next run reads the option back.
        LauncherWindow next(messages, nullptr, settingsFile());
        QVERIFY(!next.backupsMenu()->isChecked());
        QVERIFY(!next.backups().enabled());
    }

    void aRefusedSaveNamesTheBoxAndWritesNothing() {
        const fs::path path = file("players.db1");
        const gamedata::Bytes before = gamedata::readFile(path);
        auto* form = main->playerForm();
        main->openFile(path);
        // 300 is past the upper limit of 255. The save checks the boxes before it writes, so one
        // bad value keeps the whole record, and the file, unchanged.
        retype(child<QLineEdit>(form, "Caps"), "300");
        click(child<QToolButton>(form, "SavePlayerData"));
        QCOMPARE(messages.last().text,
                 std::string("Caps: 300 is out of range; enter a number from 0 to 255."));
        QCOMPARE(boxText(form, "Caps"), QString("300")); // left for the user to put right
        QVERIFY(gamedata::readFile(path) == before);
    }

    void searchThroughTheDialogThenSearchNextToTheEnd() {
        auto* form = main->playerForm();
        main->openFile(file("players.db1"));
        whenModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QString("Search"));
            auto* box = child<QLineEdit>(modal, "SearchObj");
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->maxLength(), 30);
            // Typed in lower case although the records say "Fletcher": the search ignores letter
            // case.
            QTest::keyClicks(box, "fletcher");
            click(child<QPushButton>(modal, "StartSearch"));
        });
        click(child<QToolButton>(form, "SearchPlayer"));
        QCOMPARE(boxText(form, "SecName"), QString("Fletcher"));
        QVERIFY(child<QToolButton>(form, "SearchNextPlayer")->isEnabled());
        const QString first = child<QLabel>(form, "Label29")->text();
        int found = 1;
        // Each press either moves to another match or raises the "Not Found" message, which ends
        // the loop. The limit of 5000 stops a search that starts over at the top instead of
        // ending.
        while (messages.empty() && found < 5000) {
            click(child<QToolButton>(form, "SearchNextPlayer"));
            if (messages.empty()) {
                QCOMPARE(boxText(form, "SecName"), QString("Fletcher"));
                ++found;
            }
        }
        QVERIFY(found > 1);
        QCOMPARE(messages.last().title, std::string("Not Found"));
        QCOMPARE(messages.last().text, std::string("No (more) Match String !"));
        // After the last match the button is off again, as it was before the first search; the
        // record on show is still the last match.
        QVERIFY(!child<QToolButton>(form, "SearchNextPlayer")->isEnabled());

        // Cancel hands nothing over: the record on show stays.
        const QString shown = child<QLabel>(form, "Label29")->text();
        whenModal([](QWidget* modal) { click(child<QPushButton>(modal, "CancelSearch")); });
        click(child<QToolButton>(form, "SearchPlayer"));
        QCOMPARE(child<QLabel>(form, "Label29")->text(), shown);
        QVERIFY(first != shown);
    }

    void teamAndManagerEditsReadBack() {
        const fs::path teams = dir->path() / fixtures::kEnhancedTeamsFolder / "tmdata.db1";
        auto* team = main->teamForm();
        QVERIFY(main->openFile(teams));
        // At the last team there is no next one. Using the last record also checks the far end of
        // the file.
        click(child<QToolButton>(team, "LastTeam"));
        QVERIFY(!child<QToolButton>(team, "NextTeam")->isEnabled());
        retype(child<QLineEdit>(team, "Stadium"), "Estadio Nuevo");
        // More than 65535, so the value would come back changed if it were stored in 16 bits.
        retype(child<QLineEdit>(team, "Capacity"), "163000");
        child<QCheckBox>(team, "BTeam")->setChecked(true);
        click(child<QToolButton>(team, "SaveTeamData"));
        reopen(team, teams);
        click(child<QToolButton>(team, "LastTeam"));
        QCOMPARE(boxText(team, "Stadium"), QString("Estadio Nuevo"));
        QCOMPARE(boxText(team, "Capacity"), QString("163000"));
        QVERIFY(child<QCheckBox>(team, "BTeam")->isChecked());
        team->close();

        const fs::path managers = file("mgdata.db1");
        auto* manager = main->managerForm();
        QVERIFY(main->openFile(managers));
        // The edit is made on record 2, so after reopening the same step is needed to find it
        // again.
        click(child<QToolButton>(manager, "NextManager"));
        retype(child<QLineEdit>(manager, "Motivating"), "200");
        child<QCheckBox>(manager, "Playing")->setChecked(false);
        click(child<QToolButton>(manager, "SaveMngData"));
        reopen(manager, managers);
        click(child<QToolButton>(manager, "NextManager"));
        QCOMPARE(boxText(manager, "Motivating"), QString("200"));
        QVERIFY(!child<QCheckBox>(manager, "Playing")->isChecked());
        QVERIFY(messages.empty());
    }

    void historySearchEditSaveDeleteAdd() {
        const fs::path path = file("plhist98.bin");
        const auto before = gamedata::decodeHistories(gamedata::readFile(path), true, "demo");
        auto* form = main->historyForm();
        QVERIFY(main->openFile(path));
        // With no history selected there is nothing to save, delete or copy.
        for (const char* name : {"Save", "DelPlayer", "AddPlayer"})
            QVERIFY(!child<QPushButton>(form, name)->isEnabled());
        retype(child<QLineEdit>(form, "PlName"), "fletcher");
        click(child<QPushButton>(form, "SearchBtn"));
        auto* list = child<QListView>(form, "PlayerList");
        const int hits = list->model()->rowCount();
        QVERIFY(hits > 0);
        list->setCurrentIndex(list->model()->index(0, 0));
        QCOMPARE(boxText(form, "SName"), QString("Fletcher"));
        // Selecting a name fills the boxes, and that must not count as an edit: Save stays off
        // while Delete becomes available.
        QVERIFY(!child<QPushButton>(form, "Save")->isEnabled());
        QVERIFY(child<QPushButton>(form, "DelPlayer")->isEnabled());
        const QString firstName = boxText(form, "FName");

        auto* seasons = child<QTreeWidget>(form, "HistList");
        seasons->setCurrentItem(seasons->topLevelItem(0));
        QCOMPARE(boxText(form, "EYear"), seasons->topLevelItem(0)->text(0));
        retype(child<QLineEdit>(form, "EGames"), "44");
        // The typed number is carried over to the season's row when the box is left, so without
        // this the row would not show 44 yet.
        leave(child<QLineEdit>(form, "EGames"));
        QCOMPARE(seasons->topLevelItem(0)->text(2), QString("44"));
        QVERIFY(child<QPushButton>(form, "Save")->isEnabled());
        click(child<QPushButton>(form, "Save"));
        QVERIFY2(messages.empty(), messages.empty() ? "" : messages.last().text.c_str());

        // The saved history is now the last record; the search ran again and nothing is selected.
        QCOMPARE(list->model()->rowCount(), hits);
        QVERIFY(!list->currentIndex().isValid());
        // Saving moves the history to the end of the file, so what was row 0 is now the last of
        // the `hits` rows, at hits - 1.
        QCOMPARE(list->model()->index(hits - 1, 0).data().toString(), "Fletcher," + firstName);
        auto after = gamedata::decodeHistories(gamedata::readFile(path), true, "demo");
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after.back().Seasons[0].Appearances, std::uint8_t{44});

        // Add a copy with a new season, then delete the original.
        list->setCurrentIndex(list->model()->index(hits - 1, 0));
        // The new season is added to the history being edited, not to the file, so the tree shows
        // one row more than the saved record has.
        click(child<QPushButton>(form, "NewRow"));
        QCOMPARE(seasons->topLevelItemCount(), static_cast<int>(after.back().Seasons.size()) + 1);
        // Appends the edited history as another record and leaves the selected one as it was. The
        // file and the list both grow by one, with the copy at row `hits` and the original still
        // at hits - 1.
        click(child<QPushButton>(form, "AddPlayer"));
        QCOMPARE(list->model()->rowCount(), hits + 1);
        after = gamedata::decodeHistories(gamedata::readFile(path), true, "demo");
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(gamedata::textOf(after.back().Seasons.back().Club), std::string_view("change this!"));
        QCOMPARE(after.back().HistoryCaps, std::uint8_t{0});

        // Row hits - 1 is the original, so after deleting it the copy remains and both counts are
        // back where they started.
        list->setCurrentIndex(list->model()->index(hits - 1, 0));
        click(child<QPushButton>(form, "DelPlayer"));
        QCOMPARE(list->model()->rowCount(), hits);
        QCOMPARE(gamedata::decodeHistories(gamedata::readFile(path), true, "demo").size(), before.size());
        QVERIFY(messages.empty());

        click(child<QPushButton>(form, "ExitForm"));
        QVERIFY(main->isVisible());
    }

    // Save takes the typed club at once: enabled on the first keystroke, and pressed while the box still has
    // the focus it stores what the box shows.
    void historySaveTakesATypedClubBeforeTheBoxIsLeft() {
        const fs::path path = file("plhist98.bin");
        auto* form = main->historyForm();
        QVERIFY(main->openFile(path));
        retype(child<QLineEdit>(form, "PlName"), "fletcher");
        click(child<QPushButton>(form, "SearchBtn"));
        auto* list = child<QListView>(form, "PlayerList");
        list->setCurrentIndex(list->model()->index(0, 0));
        auto* seasons = child<QTreeWidget>(form, "HistList");
        seasons->setCurrentItem(seasons->topLevelItem(0));
        auto* club = child<QLineEdit>(form, "EClub");
        club->setFocus();
        club->selectAll();
        // Neither Return nor a change of focus follows, so the club has not gone through the
        // "left" handler when Save is pressed.
        QTest::keyClicks(club, "Typed FC");
        QVERIFY(child<QPushButton>(form, "Save")->isEnabled());
        // A mouse click could move the focus to the button and make the box report that it was
        // left, which would hide the case tested here.
        child<QPushButton>(form, "Save")->click(); // as its shortcut presses it: the focus stays in the box
        QVERIFY2(messages.empty(), messages.empty() ? "" : messages.last().text.c_str());
        const auto after = gamedata::decodeHistories(gamedata::readFile(path), true, "demo");
        QCOMPARE(gamedata::textOf(after.back().Seasons[0].Club), std::string_view("Typed FC"));
    }

    // An edit that was not saved is asked about before a step or Exit would drop it: Cancel stays with the
    // edit, No drops it, Yes saves it first; with the option off nothing is asked.
    void unsavedEditsAreAskedAboutBeforeTheyAreDropped() {
        const fs::path path = file("players.db1");
        auto* form = main->playerForm();
        QCOMPARE(main->openFile(path), form);
        auto* next = child<QToolButton>(form, "NextPlayer");
        const std::string question = "The changes to player 1 have not been saved.\nSave them now?";

        // The boxes leave Ctrl+Home and Ctrl+End to the step buttons (a box would take them for its text
        // cursor), and keep Home, End and the other editing keys.
        for (const char* box : {"SecName", "Caps", "Gk"}) {
            auto* target = child<QWidget>(form, box);
            for (const auto& [key, mods, claimed] : {std::tuple{Qt::Key_Home, Qt::ControlModifier, false},
                                                     std::tuple{Qt::Key_End, Qt::ControlModifier, false},
                                                     std::tuple{Qt::Key_End, Qt::NoModifier, true}}) {
                // Qt sends ShortcutOverride to the focused widget before it tries shortcuts.
                // Accepting it claims the key for the widget; leaving it ignored lets the step
                // button's shortcut have it.
                QKeyEvent ask(QEvent::ShortcutOverride, key, mods);
                // A key event starts out accepted, so without this an event that the box never
                // touched would look claimed.
                ask.ignore();
                QCoreApplication::sendEvent(target, &ask);
                QCOMPARE(ask.isAccepted(), claimed);
            }
        }
        QVERIFY(messages.empty());

        retype(child<QLineEdit>(form, "SecName"), "Kept");
        // The answer is scripted before the click, because the question is asked while the click
        // is being handled.
        messages.answerCancel();
        click(next);
        QCOMPARE(messages.last().text, question);
        QCOMPARE(form->cursor().recordNumber(), std::size_t{1});
        QCOMPARE(boxText(form, "SecName"), QString("Kept"));
        messages.answerCancel();
        click(child<QToolButton>(form, "ExitPlayerEdit"));
        QVERIFY(form->isVisible());

        // Yes saves "Kept" to record 1 and then carries out the step, so record 2 is on show.
        messages.answer(true);
        click(next);
        QCOMPARE(form->cursor().recordNumber(), std::size_t{2});
        // Empties the list so that the count below covers just the one question for the edit in
        // record 2.
        messages.clear();
        retype(child<QLineEdit>(form, "SecName"), "Dropped");
        messages.answer(false);
        click(child<QToolButton>(form, "PrevPlayer"));
        QCOMPARE(boxText(form, "SecName"), QString("Kept")); // saved by the Yes, record 1 again
        QCOMPARE(messages.messages().size(), std::size_t{1});

        // The option was on by default, so this turns it off and stores "no". The later Exit then
        // drops "Gone" without asking, and a new launcher on the same settings starts with it
        // unchecked.
        main->askBeforeDroppingMenu()->trigger();
        QCOMPARE(QSettings(settingsFile(), QSettings::IniFormat).value("AskBeforeDropping").toString(),
                 QString("no"));
        messages.clear();
        retype(child<QLineEdit>(form, "SecName"), "Gone");
        click(child<QToolButton>(form, "ExitPlayerEdit"));
        QVERIFY(!form->isVisible());
        QVERIFY(messages.empty());
        QVERIFY(!LauncherWindow(messages, nullptr, settingsFile()).askBeforeDroppingMenu()->isChecked());
    }

    // The history editor asks before another name (or the name on show, clicked again) or Exit drops an
    // edit; Cancel keeps the name on show selected.
    void historyEditsAreAskedAboutBeforeTheyAreDropped() {
        QVERIFY(main->askBeforeDroppingMenu()->isChecked());
        auto* form = main->historyForm();
        QVERIFY(main->openFile(file("plhist98.bin")));
        retype(child<QLineEdit>(form, "PlName"), "fletcher");
        click(child<QPushButton>(form, "SearchBtn"));
        auto* list = child<QListView>(form, "PlayerList");
        QVERIFY(list->model()->rowCount() > 1);
        list->setCurrentIndex(list->model()->index(0, 0));
        const QString first = boxText(form, "FName");
        retype(child<QLineEdit>(form, "FName"), "Edited");

        messages.answerCancel();
        // The list has already moved to row 1 when the question comes up, so Cancel has to put the
        // selection back on row 0 as well as keep the edited name.
        list->setCurrentIndex(list->model()->index(1, 0));
        QVERIFY(messages.last().text.starts_with("The changes to the history of Fletcher,"));
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(boxText(form, "FName"), QString("Edited"));

        messages.answer(false);
        // A real click on the row that is already current; setCurrentIndex with the same index
        // would signal no change. visualRect is in viewport coordinates, so the event goes to the
        // viewport.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->currentIndex()).center());
        QCOMPARE(boxText(form, "FName"), first); // shown again as stored

        // The No above dropped the first edit, so another is needed before Exit has anything to
        // ask about.
        retype(child<QLineEdit>(form, "FName"), "Edited");
        messages.answerCancel();
        click(child<QPushButton>(form, "ExitForm"));
        QVERIFY(form->isVisible());
        messages.answer(false);
        click(child<QPushButton>(form, "ExitForm"));
        QVERIFY(!form->isVisible());
    }

    void aboutBoxShowsAndCloses() {
        whenModal([](QWidget* modal) {
            QCOMPARE(modal->windowTitle(), QString("About"));
            QVERIFY(modal->findChild<QLabel*>("ProductName")->text() == "Tactora  2");
            click(child<QPushButton>(modal, "OKButton"));
        });
        click(child<QPushButton>(main.get(), "AboutButton"));
        QVERIFY(!main->aboutBox()->isVisible());
    }

    // The real message boxes, in the real event loop: closing one while an editor is open (the main window
    // hidden) leaves the program running, the editor up and what was typed in it.
    void closingAMessageOverAnEditorKeepsTheProgramRunning() {
        // Each pair is the start of the expected message text and the action that raises it. The
        // first message comes after a dialog has closed, the second straight from a refused save.
        const std::vector<std::pair<const char*, std::function<void(PlayerEditorWindow*)>>> raisers = {
            {"No (more) Match String !",
             [](PlayerEditorWindow* form) {
                 whenModal([](QWidget* modal) {
                     QTest::keyClicks(child<QLineEdit>(modal, "SearchObj"), "nobody of that name");
                     click(child<QPushButton>(modal, "StartSearch"));
                 });
                 click(child<QToolButton>(form, "SearchPlayer"));
             }},
            {"Caps: 'abc' is not a valid integer value",
             [](PlayerEditorWindow* form) {
                 retype(child<QLineEdit>(form, "Caps"), "abc");
                 click(child<QToolButton>(form, "SavePlayerData"));
             }},
        };
        // Qt may end the event loop when the last visible window closes. The launcher from init
        // would count as one more visible window and hide that effect.
        main->hide();
        platform::QtMessageService real("TQ2E");
        LauncherWindow program(real, nullptr, settingsFile());
        for (const auto& [expected, raise] : raisers) {
            program.show();
            auto* form = program.playerForm();
            form->setAskBeforeDropping(false); // the question over unsaved edits has tests of its own
            QCOMPARE(program.openFile(file("players.db1")), form);
            QVERIFY(!program.isVisible());
            const QString typed = "Someone";
            retype(child<QLineEdit>(form, "SecName"), typed);

            QString shown;
            bool endedByTest = false;
            QObject scope; // the timers die with it, should Qt end the loop first
            // Started from a timer so that the action runs inside exec() below, as it would in the
            // running program. `raise` is copied into the lambda.
            QTimer::singleShot(0, &scope, [&, raise = raise] {
                // OK on the message box once it is up, as the user does.
                QTimer::singleShot(50, &scope, [&] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                        shown = box->text();
                        box->button(QMessageBox::Ok)->click();
                    }
                });
                raise(form);
                // The wait gives Qt time to end the loop by itself if closing the box would cause
                // that. In that case exec() returns early and `endedByTest` is still false.
                QTimer::singleShot(200, &scope, [&] {
                    endedByTest = true;
                    QCoreApplication::exit(0); // quit() would close the windows first
                });
            });
            QApplication::exec();
            QVERIFY2(shown.startsWith(expected), qPrintable(shown));
            QVERIFY(endedByTest);
            QVERIFY2(form->isVisible(), expected);
            QCOMPARE(boxText(form, "SecName"), typed);
            // Puts the editor away before the next round shows the launcher and opens the file
            // again; the typed name was never saved.
            form->close();
        }
    }
};

// Creates the QApplication that the windows need and runs the test slots in the order they are
// declared.
QTEST_MAIN(EnhancedFlows)
#include "EnhancedFlowsTest.moc"
