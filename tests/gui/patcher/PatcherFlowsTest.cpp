// The patcher's forms wired to its core: choose the folder, edit, apply, save, and read the bytes back.
#include "DemoFolder.h"
#include "ExeImage.h"
#include "InterruptedSave.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "Fixtures.h"

#include "patcher/core/ExeCatalog.h"
#include "patcher/core/ExeText.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/CompetitionsWindow.h"
#include "patcher/ui/FormKit.h"
#include "patcher/ui/GameFolderWindow.h"
#include "patcher/ui/LeagueStructureWindow.h"
#include "patcher/ui/MenuWindow.h"
#include "patcher/ui/MiscellaneousWindow.h"
#include "patcher/ui/SaveOrLoadWindow.h"
#include "patcher/ui/SeasonPatchesWindow.h"
#include "patcher/ui/WcQualificationWindow.h"

#include "gamedata/FileIO.h"
#include "platform/qt/QtMessageService.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace patcher;
using fixtures::ScriptedMessages;

namespace {

// The size is passed along with the pointer, so NUL bytes inside the file stay in the string and
// byte offsets in the file are also offsets for substr.
std::string fileText(const std::filesystem::path& path) {
    const auto b = gamedata::readFile(path);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// Finds a control by its Qt object name, at any depth below the form. A missing name or a wrong T
// ends the run through qFatal, which names both the control and the form, so callers may use the
// result without a null check. T defaults to QWidget, which is enough for clicks and visibility
// checks.
template <class T = QWidget> T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(name);
    if (!w) qFatal("no control %s in %s", name, qPrintable(form->objectName()));
    return w;
}

// Sends real press and release events to the middle of the widget, so the forms react through
// their own event handling instead of having a slot called directly.
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// Replaces the content as a user would: select all, delete, type. An empty text types nothing and
// leaves the box empty. Typed keys obey the box's maximum length, which is how "45" ends up as "4"
// in a box of one character.
void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key clicks carry Latin-1 only; other letters arrive as a typed insertion.
    if (text.toLatin1() == text.toUtf8())
        QTest::keyClicks(edit, text);
    else
        edit->insert(text);
}

} // namespace

// Qt Test runs the private slots as tests and calls init() before each, so a test starts with a
// fresh demo folder, fresh settings and no windows. The windows are handed messages and *backups
// by reference; they are declared after both, and members are destroyed in reverse order, so the
// windows go first.
class PatcherFlows : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::TempDir> dir;
    std::unique_ptr<fixtures::TempDir> home; // the test's own settings
    std::unique_ptr<RunBackups> backups;
    ScriptedMessages messages;
    std::unique_ptr<GameFolderWindow> path;
    // Empty until a GameFolderWindow emits loaded. Tests read a null pointer here as "nothing was
    // loaded".
    std::unique_ptr<MenuWindow> editor;

    // Goes through the folder window as a user does: the click on Command1 loads the folder, and
    // the loaded signal creates the menu window. The signal is delivered within the click, since
    // sender and receiver share a thread, so editor is already set at the return. When the load is
    // refused the signal does not come and the result is the null left by init().
    MenuWindow* chooseDemoFolder() {
        path = std::make_unique<GameFolderWindow>(messages);
        // Connected before the click below; a signal emitted earlier would be lost and no menu
        // window would be made.
        connect(path.get(), &GameFolderWindow::loaded, this,
                [this](const GameLocation& game, const ExeData& data) {
                    editor = std::make_unique<MenuWindow>(game, data, messages, *backups);
                    editor->show();
                });
        path->show();
        path->setFolder(QString::fromStdString(dir->path().string()));
        click(child<QPushButton>(path.get(), "Command1"));
        return editor.get();
    }

    // Converted to QString so that QCOMPARE can set it against QString expectations and print both
    // on a mismatch.
    QString lastText() const { return QString::fromStdString(messages.last().text); }

  private slots:
    // Also called by hand from editsThatWouldBeDroppedAreAskedAboutFirst, once per table row, so
    // it must clear away everything an earlier round left and not rely on a new fixture object.
    void init() {
        dir = std::make_unique<fixtures::TempDir>();
        fixtures::writeDemoFolder(dir->path());
        messages.clear();
        // Both windows go before backups is replaced below, because the menu window was given a
        // reference to the old object.
        editor.reset();
        path.reset();
        home = std::make_unique<fixtures::TempDir>();
        // The ini file lies in a temporary folder of its own, so toggling the backup option
        // neither touches the user's settings nor leaks into the next test.
        backups = std::make_unique<RunBackups>(QString::fromStdString((home->path() / "tqh16.ini").string()));
    }

    void theFileListShowsOnlyTheTwoGameFiles() {
        path = std::make_unique<GameFolderWindow>(messages);
        path->setFolder(QString::fromStdString(dir->path().string()));
        QStringList shown;
        auto* list = child<QListWidget>(path.get(), "File1");
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // The comparison covers order as well as content: a further file in the list, or the two
        // names swapped, fails the test.
        QCOMPARE(shown, (QStringList{"tmdata.db1", "tq2e16.exe"}));
    }

    void loadItRefusesAFolderWithoutTheExecutable() {
        // Removed after init() wrote the demo folder and before the load, so the missing
        // executable is the one difference from a folder that loads.
        std::filesystem::remove(dir->path() / "tq2e16.exe");
        QVERIFY(chooseDemoFolder() == nullptr);
        QCOMPARE(messages.last().kind, ScriptedMessages::Kind::Error);
        QVERIFY(messages.last().text.find("holds no tq2e16.exe") != std::string::npos);
    }

    void loadItFinishesAnInterruptedSaveOfTheFolderFirstAndSaysSo() {
        // The pending contents are the files' own current bytes. Finishing the save therefore
        // changes nothing in them, and the folder must still load as usual afterwards.
        std::vector<gamedata::PendingFile> files;
        for (const char* name : {"tq2e16.exe", "tmdata.db1"})
            files.push_back({dir->path() / name, gamedata::readFile(dir->path() / name)});
        fixtures::interruptSave(dir->path(), files);
        QVERIFY(chooseDemoFolder() != nullptr);
        // front() and not last(): the notice about the finished save has to be the first message
        // of the load.
        QCOMPARE(messages.messages().front().kind, ScriptedMessages::Kind::Warning);
        QVERIFY(messages.messages().front().text.find("it has now been finished") != std::string::npos);
        // A journal left behind would make the next load take the folder for an interrupted save
        // again.
        QVERIFY(!std::filesystem::exists(dir->path() / gamedata::kJournalFileName));
    }

    // Follows an edit through its three stages: Command2 applies the boxes to the data in memory,
    // Command1 closes the form, and Label2 on the save form writes the executable.
    void aCompetitionNameEditedAppliedAndSavedReachesEveryPlace() {
        MenuWindow* menu = chooseDemoFolder();
        QVERIFY(menu);
        click(child(menu, "Label3"));
        CompetitionsWindow* form = menu->competitions();
        QVERIFY(form->isVisible());
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 1"));
        retype(child<QLineEdit>(form, "Text1"), "Italy");
        retype(child<QLineEdit>(form, "Text4"), "Lazio");
        click(child(form, "Command2"));
        click(child(form, "Command1"));
        QVERIFY(!form->isVisible());

        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        QCOMPARE(messages.last().text,
                 "Data saved to tq2e16.exe in " + gamedata::displayName(dir->path()) + ".");

        const std::string exe = fileText(dir->path() / "tq2e16.exe");
        // A catalog field has a home offset and may have further offsets where the same text is
        // repeated. A save that wrote just the home copy would leave the old name in the other
        // places, hence the loop below.
        const ExeField& name = kExeCatalog[fieldIndex("CompetitionName", 1)];
        // Seven bytes are compared to include the filling after the five letters: this name is
        // padded with spaces, while the winner's name checked last is followed by NULs.
        QCOMPARE(exe.substr(name.home, 7), std::string("Italy  "));
        for (std::uint32_t o : name.furtherOffsets())
            QCOMPARE(exe.substr(o, 7), std::string("Italy  "));
        // The explicit length is needed because a string built from the literal alone would stop
        // at the first NUL and compare five characters instead of seven.
        QCOMPARE(exe.substr(0x14EB90, 7), std::string("Lazio\0\0", 7));
    }

    void aCharacterTheGameCannotHoldIsRefusedByApply() {
        MenuWindow* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        CompetitionsWindow* form = menu->competitions();
        // A full copy of the data, so the later comparison shows that a refused Apply changed no
        // field at all, not just that the name was kept.
        const ExeData before = menu->session().data;
        // Of these four letters the first and last are the ones outside the game's character set;
        // the ó in the middle is accepted further down as É's neighbour é and Ó are.
        retype(child<QLineEdit>(form, "Text10"), QString::fromUtf8("\u0141\u00f3d\u017a"));
        click(child(form, "Command2"));
        QCOMPARE(messages.last().text,
                 std::string("\"Name of the game\" holds a character that the game's texts cannot hold."));
        QVERIFY(menu->session().data == before);
        // Both accented letters fit, and each must arrive as a single byte: Ó as D3 and é as E9.
        // The expected literal is split because a hex escape takes in every hex digit that
        // follows, and "d" is one.
        retype(child<QLineEdit>(form, "Text10"), QString::fromUtf8("\u00d3d\u00e9"));
        click(child(form, "Command2"));
        QCOMPARE(menu->session().data.value("GameName"), std::string("\xD3"
                                                                     "d\xE9"));
    }

    void pagingAsksAboutUnappliedEditsAndHidesWhatALeagueLacks() {
        MenuWindow* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        CompetitionsWindow* form = menu->competitions();
        auto* next = child<QPushButton>(form, "Command3");
        click(next);
        retype(child<QLineEdit>(form, "Text2"), "Coppa");
        // The answer has to be set before the click that raises the question, because the scripted
        // service replies at once.
        messages.answer(false); // drop them
        // Ten clicks from league 2 are more than there are pages: seven reach league 9 and the
        // other three must stay there. The first click asks about "Coppa"; once the edit is
        // dropped, the rest must ask nothing, so exactly one text is expected.
        for (int i = 0; i < 10; ++i)
            click(next);
        QCOMPARE(messages.texts(),
                 std::vector<std::string>{"The changes to league 2 were not applied.\nApply them now?"});
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 9"));
        click(child(form, "Command4"));
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 8"));
        // These checks hold for league 8, reached by one step back: one box is hidden, another
        // stays, and the name box takes ten characters at most.
        QVERIFY(!child(form, "Text14")->isVisible());
        QVERIFY(child(form, "Text18")->isVisible());
        QCOMPARE(child<QLineEdit>(form, "Text1")->maxLength(), 10);
        while (child<QPushButton>(form, "Command5")->text() != "League 2")
            click(child(form, "Command4"));
        // The stored name is shown again, which proves that the answer "no" really dropped "Coppa"
        // and did not just let the page turn.
        QCOMPARE(child<QLineEdit>(form, "Text2")->text(), QString("Coppa Italia"));
    }

    void aClubMovedBetweenDivisionsIsSavedIntoTheTeamFile() {
        MenuWindow* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        CompetitionsWindow* form = menu->competitions();
        click(child(form, "Command3")); // Italy: ISA, ISB
        click(child(form, "Command6"));
        LeagueStructureWindow* league = form->leagueStructure();
        QVERIFY(league->isVisible());
        // Italy has two divisions in the demo data, so the controls for a third must be disabled
        // or hidden.
        QVERIFY(!child(league, "Command5")->isEnabled());
        QVERIFY(!child(league, "D3T_0")->isVisible());

        // Labels are numbered from 0, so D2T_2 is the third row of the second division. The label
        // stands for the row and not for the club: after the move it shows the club that used to
        // be below. The texts and the count are therefore read before the clicks.
        auto* third = child<ClickLabel>(league, "D2T_2");
        const QString moved = third->text();
        const QString following = child<ClickLabel>(league, "D2T_3")->text();
        const int firstCount = league->state().DivisionCountShown(0);
        click(third);
        click(child(league, "Command2"));
        QCOMPARE(third->text(), following);
        // The moved club goes to the end of the first division. With n clubs in rows 0 to n-1
        // before the move, it must show in row n, which is firstCount.
        QCOMPARE(child<ClickLabel>(league, QString("D1T_%1").arg(firstCount).toUtf8())->text(), moved);
        click(child(league, "Command4"));
        QCOMPARE(lastText(), QString("League structure saved to tmdata.db1"));

        const std::string teams = fileText(dir->path() / "tmdata.db1");
        // The state leads from a column and row to the team's slot, whose position is the offset
        // of the division code in the file. The club came from ISB, so finding ISA there shows
        // that the move reached the disk.
        const TeamSlot& slot = league->state().slot(league->state().entry(0, firstCount));
        QCOMPARE(teams.substr(slot.position, 3), std::string("ISA"));
    }

    void theBackupOptionIsOnByDefaultAndKeptWhenToggled() {
        MenuWindow* menu = chooseDemoFolder();
        QAction* option = menu->backupsMenu();
        QCOMPARE(option->text(), QString("Keep .bak copies of original files"));
        QVERIFY(option->isChecked());
        // Read before the patch is written, to serve as the original that the .bak copy has to
        // match.
        const std::string exe = fileText(dir->path() / "tq2e16.exe");
        click(child(menu, "Label5"));
        click(child(menu->patches(), "Label2")); // writes into the executable
        QCOMPARE(fileText(dir->path() / "tq2e16.exe.bak"), exe);
        QVERIFY(fileText(dir->path() / "tq2e16.exe") != exe);

        option->trigger();
        QVERIFY(!backups->copy.enabled());
        QCOMPARE(
            QSettings(QString::fromStdString((home->path() / "tqh16.ini").string()), QSettings::IniFormat)
                .value("Backups")
                .toString(),
            QString("no"));
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        QCOMPARE(lastText(), QString::fromStdString("Data saved to tq2e16.exe in " +
                                                    gamedata::displayName(dir->path()) + "."));
        // The executable already carries the patch by now, so a copy made by this save would
        // differ from the original. An unchanged .bak shows that switching the option off took
        // effect.
        QCOMPARE(fileText(dir->path() / "tq2e16.exe.bak"), exe);

        // The next run reads the option back.
        RunBackups next(QString::fromStdString((home->path() / "tqh16.ini").string()));
        QVERIFY(!next.copy.enabled());
    }

    void anUneditedAboutTextIsGivenBackByteForByte() {
        // A lone CR and a no-break space cannot survive a round through the box; Done must not change them.
        MenuWindow* menu = chooseDemoFolder();
        // The literal is split after \xA0 because the "a" of "and" is a hex digit and would be
        // read as part of the escape.
        const std::string about = "TQH16\rby us\xA0"
                                  "and friends\r\nThanks";
        // Put straight into the session's data, past the text box, since the box itself could not
        // take these characters unchanged.
        menu->session().data.value("AboutText") = about;
        click(child(menu, "Label6"));
        click(child(menu->misc(), "Command1"));
        QCOMPARE(menu->session().data.value("AboutText"), about);

        // Tab leaves the about text for the next control instead of going into the text.
        click(child(menu, "Label6"));
        auto* text = child<QPlainTextEdit>(menu->misc(), "Text1");
        // Focus can be given to a control only in an active window, so the form is activated
        // before setFocus(); otherwise the Tab check would say nothing.
        menu->misc()->activateWindow();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_Tab);
        QVERIFY(!text->hasFocus());
        QVERIFY(!text->toPlainText().contains('\t'));
        click(child(menu->misc(), "Command1"));
        QCOMPARE(menu->session().data.value("AboutText"), about);
    }

    // A message raised from a sub-form belongs to it, not to the menu window the program's messages are set
    // on: it stands over the form, and the focus goes back there.
    void aMessageFromASubFormBelongsToIt() {
        MenuWindow* menu = chooseDemoFolder();
        // The real service is created with the menu window as its parent, while the box is
        // expected to belong to the form that is active when the message is raised.
        platform::QtMessageService real("TQH16", menu);
        click(child(menu, "Label8"));
        QWidget* form = menu->saveOrLoad();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        QWidget* owner = nullptr;
        // information() blocks until the box is closed, so the check has to be queued beforehand.
        // The timer fires inside the box's own event loop, notes the parent and presses OK, which
        // lets the call return. If no message box is up, owner stays null and the comparison
        // fails.
        QTimer::singleShot(0, this, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                owner = box->parentWidget();
                box->button(QMessageBox::Ok)->click();
            }
        });
        real.information("Data saved");
        QCOMPARE(owner, form);
    }

    void worldCupDoneRefusesABoxThatIsNotANumber() {
        MenuWindow* menu = chooseDemoFolder();
        click(child(menu, "Label4"));
        WcQualificationWindow* form = menu->worldCup();
        QLineEdit* wins = form->box(WcColumn::Wins, 5);
        retype(wins, "45");
        QCOMPARE(wins->text(), QString("4")); // one character at most
        retype(child<QLineEdit>(form, "Draws_5"), "2");
        // An empty box counts as no number. The error must name the row and column of this box,
        // and Done must leave the form open so that it can be corrected.
        retype(child<QLineEdit>(form, "Plus_6"), "");
        click(child(form, "Command1"));
        QVERIFY(form->isVisible());
        QCOMPARE(messages.last().text,
                 std::string("'' is not a valid number for England (2nd Group), column \"+\"."));

        retype(child<QLineEdit>(form, "Plus_6"), "12");
        click(child(form, "Command1"));
        QVERIFY(!form->isVisible());
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        // The seven bytes belong to the row edited as number 5: bytes 1 and 2 hold the 4 wins and
        // 2 draws typed above. Byte 6 was not typed; its 14 equals three for each win and one for
        // each draw, 3 × 4 + 2.
        const std::string row = fileText(dir->path() / "tq2e16.exe").substr(0xF8912, 7);
        QCOMPARE(int(row[1]), 4);
        QCOMPARE(int(row[2]), 2);
        QCOMPARE(int(row[6]), 14);
    }

    // Each row opens a form, types into one box without applying, does something that would lose
    // the edit, and checks the question and what the answer led to.
    void editsThatWouldBeDroppedAreAskedAboutFirst() {
        struct Case {
            const char* name;
            const char* menuItem; // opens the form
            std::function<QWidget*(MenuWindow*)> form;
            const char* box;                      // edited
            std::function<void(MenuWindow*)> act; // what would drop the edit
            bool answer;
            std::string question;
            bool kept; // the edit reached ExeData
        };
        // Takes a pointer to the MenuWindow method that returns the form and gives back an action
        // for the table. Everything is captured by value, because the action runs long after this
        // call has ended.
        auto clickIn = [](auto form, const char* control) {
            return [=](MenuWindow* e) { click(child((e->*form)(), control)); };
        };
        auto closeWindow = [](auto form) { return [=](MenuWindow* e) { (e->*form)()->close(); }; };
        const std::string competitions = "The changes to league 1 were not applied.\nApply them now?";
        const std::string misc = "The changes on \"Miscellaneous\" were not stored.\nStore them now?";
        const std::string wc =
            "The changes on \"WC Qualifications Tables\" were not stored.\nStore them now?";
        auto competitionsForm = [](MenuWindow* e) -> QWidget* { return e->competitions(); };
        auto miscForm = [](MenuWindow* e) -> QWidget* { return e->misc(); };
        auto wcForm = [](MenuWindow* e) -> QWidget* { return e->worldCup(); };
        const Case cases[] = {
            {"Done, applied", "Label3", competitionsForm, "Text1",
             clickIn(&MenuWindow::competitions, "Command1"), true, competitions, true},
            {"Done, dropped", "Label3", competitionsForm, "Text1",
             clickIn(&MenuWindow::competitions, "Command1"), false, competitions, false},
            {"reopened", "Label3", competitionsForm, "Text1",
             [](MenuWindow* e) { click(child(e, "Label3")); }, false, competitions, false},
            {"window closed", "Label3", competitionsForm, "Text1", closeWindow(&MenuWindow::competitions),
             true, competitions, true},
            {"misc window closed", "Label6", miscForm, "Text4", closeWindow(&MenuWindow::misc), true, misc,
             true},
            {"misc reopened", "Label6", miscForm, "Text4", [](MenuWindow* e) { click(child(e, "Label6")); },
             false, misc, false},
            {"world cup window closed", "Label4", wcForm, "Matches_0", closeWindow(&MenuWindow::worldCup),
             false, wc, false},
        };
        // Qt Test calls init() once for the whole slot, so the loop calls it for every row;
        // otherwise an edit kept by one row would show up in the next.
        for (const Case& c : cases) {
            init();
            MenuWindow* menu = chooseDemoFolder();
            const ExeData before = menu->session().data;
            click(child(menu, c.menuItem));
            retype(child<QLineEdit>(c.form(menu), c.box), "7");
            // Cleared after the form is open and edited, so the texts compared below come from the
            // dropping action alone.
            messages.clear();
            messages.answer(c.answer);
            c.act(menu);
            QVERIFY2(messages.texts() == std::vector<std::string>{c.question}, c.name);
            // Kept means that the data changed. For a kept edit the data differs from before, so
            // the left side is false and unequal to true; for a dropped one it is true and unequal
            // to false. Either way the check passes, and c.name tells which row failed.
            QVERIFY2((menu->session().data == before) != c.kept, c.name);
        }
    }

    void exitAsksWhenSomethingWasNotSaved() {
        MenuWindow* menu = chooseDemoFolder();
        QVERIFY(menu->mayExit()); // nothing to lose: no question
        click(child(menu, "Label3"));
        retype(child<QLineEdit>(menu->competitions(), "Text1"), "Calcio");
        // Two kinds of loss are set up: "Calcio" is applied but not saved to the file, and "Coppa"
        // is typed but not applied. One question has to mention both.
        click(child(menu->competitions(), "Command2"));
        retype(child<QLineEdit>(menu->competitions(), "Text2"), "Coppa");
        messages.answer(false);
        QVERIFY(!menu->mayExit());
        QCOMPARE(messages.last().kind, ScriptedMessages::Kind::WarningYesNo);
        QCOMPARE(lastText(), QString("The changes on \"Competitions\" were not applied.\nThe data was "
                                     "changed since it was last saved to tq2e16.exe.\nExit without "
                                     "saving?"));
        // This yes answers the question that Done asks about the unapplied edit. After the save
        // nothing is left to lose, so the second mayExit() must be silent.
        messages.answer(true);
        click(child(menu->competitions(), "Command1")); // applies Coppa
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        messages.clear();
        QVERIFY(menu->mayExit());
        QVERIFY(messages.empty());
    }

    void aFixedPatchShowsInTheFormsAndSurvivesTheNextSave() {
        MenuWindow* menu = chooseDemoFolder();
        // The competitions form is opened before the patch runs, so the check on Text4 shows that
        // a form already open is refreshed.
        click(child(menu, "Label3"));
        click(child(menu, "Label5"));
        click(child(menu->patches(), "Label2")); // Make Arsenal FA cup winner
        QCOMPARE(lastText(), QString("Arsenal has been set as FA cup winner"));
        QCOMPARE(child<QLineEdit>(menu->competitions(), "Text4")->text(), QString("Arsenal"));
        messages.clear();
        QVERIFY(menu->mayExit()); // the file holds what ExeData holds
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        // The save writes the data held in memory over the file. Had the patch changed just the
        // executable, this save would have put the old winner back.
        QCOMPARE(fileText(dir->path() / "tq2e16.exe").substr(0x14EB90, 7), std::string("Arsenal"));
    }

    void textFilesComeFromTheFileDialogAndImportsShowInOpenForms() {
        MenuWindow* menu = chooseDemoFolder();
        const std::string file = (dir->path() / "mod.txt").string();
        QList<bool> asked;
        // Takes the place of the file dialog and records which kind was asked for: true for
        // saving, false for loading. It refers to locals of this test, so it may be called only
        // while the test runs.
        menu->saveOrLoad()->setFileChooser([&](QWidget*, bool saving) {
            asked << saving;
            return QString::fromStdString(file);
        });
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label4"));
        QCOMPARE(lastText(), QString::fromStdString("Data saved to " + file));

        // The changes go into a copy and are exported from there. The session still holds the old
        // values, so the new ones can reach the open forms only through the import.
        ExeData changed = menu->session().data;
        changed.value("CompetitionName", 1) = "Premier";
        changed.value("ChampionsLeagueWinner") = "Ajax";
        ExportExeData(changed, file);
        click(child(menu, "Label3"));
        click(child(menu, "Label6"));
        click(child(menu->saveOrLoad(), "Label3"));
        QCOMPARE(lastText(), QString::fromStdString("Data loaded from " + file));
        QCOMPARE(asked, (QList<bool>{true, false}));
        QCOMPARE(child<QLineEdit>(menu->competitions(), "Text1")->text(), QString("Premier"));
        QCOMPARE(child<QLineEdit>(menu->misc(), "Text4")->text(), QString("Ajax"));

        // An empty name stands for a cancelled dialog: the load must stop without an error or a
        // success message.
        menu->saveOrLoad()->setFileChooser([](QWidget*, bool) { return QString(); }); // Cancel
        messages.clear();
        click(child(menu->saveOrLoad(), "Label3"));
        QVERIFY(messages.empty());
    }

    void theLeagueStructureSaysWhatItDoesAndWorksWithTheKeyboard() {
        // Italy with 29 clubs in Serie A (five more than a column shows; the 25th team is a national one) and
        // 15 in Serie B.
        const auto format = fixtures::teamFormat(1024);
        // Repeated over 45 teams the three codes give 30 ISA and 15 ISB. The 25th team falls on an
        // ISA place (index 24, and 24 mod 3 is 0), so leaving it out as a national team makes 29.
        const std::vector<std::string> codes = {"ISA", "ISA", "ISB"};
        // Replaces the demo team file before the folder is loaded.
        fixtures::writeBytes(dir->path() / "tmdata.db1",
                             fixtures::teamFileBytes(format, fixtures::makeTeams(45, format, codes)));
        MenuWindow* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        CompetitionsWindow* form = menu->competitions();
        click(child(form, "Command3"));
        click(child(form, "Command6"));
        LeagueStructureWindow* league = form->leagueStructure();
        QCOMPARE(lastText(), QString("tmdata.db1 lists 29 clubs in the 1st division (ISA); its column "
                                     "shows 24. The 5 not shown cannot be moved here and keep their "
                                     "division."));
        QStringList headers;
        for (QLabel* l : league->findChildren<QLabel*>())
            if (l->text().contains("division (")) headers << l->text();
        // The header counts the clubs shown, 24, and not the 29 in the file; the other 5 are
        // covered by the message checked above.
        QVERIFY2(headers.contains("1st division (ISA): 24 clubs"), qPrintable(headers.join(", ")));
        QVERIFY2(headers.contains("2nd division (ISB): 15 clubs"), qPrintable(headers.join(", ")));

        // The keyboard: Tab lands on a column, the arrows move the selection, a button sends the club.
        QWidget* second = child(league, "Division2");
        QApplication::setActiveWindow(league);
        second->setFocus(Qt::TabFocusReason);
        // A selection is a pair of column and row, both counted from 0. Reaching the second column
        // by Tab selects its first row, {1, 0}; two Downs lead to {1, 2}, and Left keeps the row
        // and changes the column.
        QCOMPARE(league->state().selection(), (std::optional<std::pair<int, int>>{{1, 0}}));
        QTest::keyClick(second, Qt::Key_Down);
        QTest::keyClick(second, Qt::Key_Down);
        QCOMPARE(league->state().selection(), (std::optional<std::pair<int, int>>{{1, 2}}));
        QTest::keyClick(second, Qt::Key_Left);
        QCOMPARE(league->state().selection(), (std::optional<std::pair<int, int>>{{0, 2}}));
        // Sent to the first column, where the selection now is. It goes back to the second, so
        // that Command2 has a club to move up.
        QTest::keyClick(child(league, "Division1"), Qt::Key_Right);
        click(child(league, "Command2")); // into the full first division
        QCOMPARE(lastText(),
                 QString("The 1st division (ISA) already holds 24 clubs; no club can move into it."));
        // The refused move must leave the club where it was; the second division still has 15.
        QCOMPARE(league->state().DivisionCountShown(1), 15);

        click(child(league, "D1T_0"));
        click(child(league, "Command3"));
        QCOMPARE(league->state().DivisionCountShown(1), 16);
        messages.answer(true);
        click(child(league, "Command1")); // Done with a move not saved
        // Done with an unsaved move gives two messages: the question, and after the yes the report
        // of the save. The question is therefore the last but one.
        QCOMPARE(QString::fromStdString(messages.messages()[messages.messages().size() - 2].text),
                 QString("The clubs moved in the league structure were not saved to tmdata.db1.\nSave them "
                         "now?"));
        QCOMPARE(lastText(), QString("League structure saved to tmdata.db1"));
        QVERIFY(!league->isVisible());
    }

    void aTypedFolderAndEnterLoadIt() {
        path = std::make_unique<GameFolderWindow>(messages);
        connect(path.get(), &GameFolderWindow::loaded, this,
                [this](const GameLocation& game, const ExeData& data) {
                    editor = std::make_unique<MenuWindow>(game, data, messages, *backups);
                });
        path->show();
        auto* box = child<QLineEdit>(path.get(), "FolderPath");
        retype(box, QString::fromStdString((dir->path() / "nowhere").string()));
        QTest::keyClick(box, Qt::Key_Return);
        // A folder that does not exist must give an error and no loaded signal, so no menu window
        // appears.
        QVERIFY(!editor);
        QCOMPARE(lastText(),
                 QString::fromStdString((dir->path() / "nowhere").string() + ": no such folder."));
        retype(box, QString::fromStdString(dir->path().string()));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(editor);

        // "Load it" loads the folder the box shows, not the one picked in the tree before it was typed, and
        // the menu window names it.
        fixtures::TempDir other;
        fixtures::writeDemoFolder(other.path());
        // Dropped so that the check for an editor further down can be met only by the second
        // window's load. That window is a new object and needs its own connection.
        editor.reset();
        path = std::make_unique<GameFolderWindow>(messages);
        std::filesystem::path loaded;
        connect(path.get(), &GameFolderWindow::loaded, this,
                [&, this](const GameLocation& game, const ExeData& data) {
                    loaded = game.ExePath.parent_path();
                    editor = std::make_unique<MenuWindow>(game, data, messages, *backups);
                });
        path->show();
        // The window is first set to one valid folder and then another is typed. Both would load,
        // so the path noted from the signal is what tells which one was used.
        path->setFolder(QString::fromStdString(dir->path().string()));
        retype(child<QLineEdit>(path.get(), "FolderPath"), QString::fromStdString(other.path().string()));
        click(child<QPushButton>(path.get(), "Command1"));
        QVERIFY(editor);
        QCOMPARE(loaded, other.path());
        QCOMPARE(child<QLabel>(editor.get(), "GameFolderLine")->text(),
                 QString::fromStdString("Game folder: " + gamedata::displayName(other.path())));
        // The menu window works on the folder held by the local "other", so it is closed before
        // that folder goes out of scope.
        editor.reset();
    }

    // Checks placeBeside() on plain rectangles, without windows, so the result does not depend on
    // the real screen.
    void subFormsStandBesideTheMenuAndOnTheScreen() {
        const QRect screen(0, 0, 1280, 1024);
        const QRect menu(100, 100, 500, 400);
        const QRect items(250, 120, 200, 300);
        struct Case {
            const char* name;
            QSize form;
            QRect anchor;
            QPoint expected;
        };
        // The gap is 8 pixels. Right of the menu: 100 + 500 + 8 = 608. Left, with the menu at 800:
        // 800 - 8 - 400 = 392. With the menu at 380 neither side fits, so the items' right edge
        // counts: 250 + 280 + 200 + 8 = 738. A form 1200 wide is pulled back to 1280 - 1200 = 80.
        // One 1000 high moves up to 1024 - 1000 = 24, and one 1100 high would get a negative top,
        // so it stays at 0.
        const Case cases[] = {
            {"right of the menu", {400, 300}, menu, {608, 100}},
            {"left of it when the right has no room", {400, 300}, menu.translated(700, 0), {392, 100}},
            {"beside the items when neither side has room", {400, 300}, menu.translated(280, 0), {738, 100}},
            {"as far right as the screen allows", {1200, 300}, menu, {80, 100}},
            {"moved up so that the bottom edge stays on screen", {400, 1000}, menu, {608, 24}},
            {"at the top when taller than the screen", {400, 1100}, menu, {608, 0}},
        };
        for (const Case& c : cases) {
            // The items are part of the menu, so they are shifted by the same distance as the
            // anchor.
            const QRect keep = items.translated(c.anchor.topLeft() - menu.topLeft());
            QCOMPARE(placeBeside(c.form, c.anchor, keep, screen), c.expected);
        }
    }
};

// Supplies main() with the application object that the widgets need and runs the test slots. The
// .moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PatcherFlows)
#include "PatcherFlowsTest.moc"
