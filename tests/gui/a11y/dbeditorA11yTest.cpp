// TQ2ED's windows as a screen reader, a keyboard and an automation tool meet them: every layout's pages and
// every dialog.
#include "A11yWalker.h"

#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/LoadDialog.h"
#include "dbeditor/ui/AddFolderDialog.h"
#include "dbeditor/ui/CheckDataSetDialog.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/EditCommands.h"
#include "dbeditor/ui/LoadKindsDialog.h"
#include "dbeditor/ui/PlayerWizardDialog.h"
#include "dbeditor/ui/PreferencesDialog.h"
#include "dbeditor/ui/RecordListModel.h"
#include "dbeditor/ui/SaveKindsDialog.h"
#include "dbeditor/ui/TablePage.h"
#include "dbeditor/ui/TeamPickerWindow.h"
#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <memory>

using namespace dbeditor;
namespace fs = std::filesystem;

namespace {

// Stands in for the dialog that asks which kinds of data to load, so that a folder can be opened
// without anyone at the screen.
class AllKinds final : public LoadDialog {
  public:
    // Hands `available` back unchanged and never returns an empty optional, so openFolder goes on
    // with every kind it offered.
    std::optional<LoadedKinds> choose(const LoadedKinds& available) override { return available; }
};

/// The main window with its settings file, on a data set of the given layouts (or none).
struct Editor {
    // The order matters: the settings file is on disk before the window is given its path, and the
    // data set is written before openFolder is pointed at it. Without a `spec` no data set is
    // written and no folder is opened, which leaves the window as it starts; the start page case
    // uses that.
    explicit Editor(std::optional<fixtures::DataSetSpec> spec = std::nullopt) {
        // The text is ten lines: six empty ones, "no", "no", "1" and the data folder. Binary mode
        // keeps each "\r\n" as written, where text mode on Windows would turn it into "\r\r\n".
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the window is built.
        std::ofstream(dir / "tq2ed.dat", std::ios::binary) << "\r\n\r\n\r\n\r\n\r\n\r\nno\r\nno\r\n1\r\n"
                                                           << fixtures::folderText(dir / "data") << "\r\n";
        form = std::make_unique<DatabaseEditorWindow>(messages, dir / "tq2ed.dat");
        form->show();
        if (spec) {
            fixtures::writeDataSet(dir / "data", *spec);
            AllKinds all;
            form->openFolder(fixtures::folderText(dir / "data"), all);
        }
    }
    // Searches the whole widget tree of the window by object name, and gives null when nothing
    // carries that name. name() and description() dereference what they look up, so they need a
    // name that exists.
    QWidget* field(const char* name) const { return form->findChild<QWidget*>(name); }

    // Members are destroyed in reverse order, so the window goes first, while the message script
    // and the folder it was given still exist. Keep `form` last.
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    std::unique_ptr<DatabaseEditorWindow> form;
};

// The counterpart of demoLayouts for the walk: split player files, 776-byte teams and a separate
// history file, with a few records of each kind (6 players, 6 teams, 4 managers, 4 histories) so
// that the pages have something to show.
fixtures::DataSetSpec splitLayouts() {
    fixtures::DataSetSpec spec;
    spec.players = fixtures::splitPlayerFormat(47, false);
    spec.playerCount = 6;
    spec.teams = fixtures::teamFormat(776);
    spec.teamCount = 6;
    spec.managers = fixtures::managerFormat(false);
    spec.managerCount = 4;
    spec.historyFile = "plhist.bin";
    spec.historyCount = 4;
    return spec;
}

// Reads the name from Qt's accessible interface, which is what an assistive tool is told, and not
// from the object name or a label. `w` must not be null.
QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}
QString description(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and idsWhenAsked depends on that.
// Each test builds its own Editor, so typed text, chosen pages and queued answers do not carry
// over from one test to the next.
class DbeditorA11y : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the first test, so the interfaces are installed before any
    // window of this class is built.
    void initTestCase() { platform::installAccessibleInterfaces(); }

    // Three main windows stay alive for the whole test, because the cases capture them by
    // reference and are only run inside problemsOf. The dialogs all belong to `single`, whose data
    // set is open when they are filled.
    void everyWindowIsNamedAndInOrder() {
        Editor start;
        Editor single(fixtures::demoLayouts(12, 8, 5, 6));
        Editor split(splitLayouts());
        DatabaseEditorWindow* form = single.form.get();
        const a11ytest::WindowCase windows[] = {
            {"start page", [&] { return start.form.get(); }},
            {"players.db1 and 1024-byte teams", [&] { return single.form.get(); }},
            {"pldata files and 776-byte teams", [&] { return split.form.get(); }},
            {"TReadForm",
             [&] {
                 // The dialog is filled inside the case, just before it is shown, so the walk
                 // meets it as offered: three flags set and the last one clear. The write form
                 // below gets all four set.
                 return show(form->readForm(), [&] { form->readForm()->offer({true, true, true, false}); });
             }},
            {"TWriteForm",
             [&] {
                 return show(form->writeForm(), [&] { form->writeForm()->offer({true, true, true, true}); });
             }},
            {"TPreferencesForm", [&] { return show(form->preferencesForm(), [] {}); }},
            {"TAddPathForm", [&] { return show(form->addPathForm(), [] {}); }},
            {"TTeamForm",
             [&] {
                 // The team picker gets three names, so that its list is not empty when the walk
                 // looks at it.
                 return show(form->commands()->teamForm(), [&] {
                     form->commands()->teamForm()->fill({"Brazil", "Portugal", "Sweden"});
                 });
             }},
            {"Tcreation",
             [&] {
                 return show(form->commands()->wizard(), [&] { form->commands()->wizard()->prepare(); });
             }},
            {"TCheckForm",
             [&] {
                 // The findings come from a real check of the data set open in `single`, made at
                 // the moment the case runs.
                 return show(form->checkForm(),
                             [&] { form->checkForm()->offer(form->editor().checkDataSet()); });
             }},
        };
        // Problems of all the windows are gathered before the check, so one failing run lists
        // every one of them, each with the name of its case in front.
        const QStringList problems = a11ytest::problemsOf(windows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The controls the walk cannot judge by itself: their names say what they are.
    void namesSayWhatControlsAre() {
        Editor w(fixtures::demoLayouts(12, 8, 5, 6));
        // Pairs of object name and expected accessible name. A text field and its language chooser
        // must differ: TeamGender is "Gender", while GenderList beside it is "Gender language".
        const std::pair<const char*, const char*> expected[] = {
            {"PlayerList", "Players list"},
            {"HistoryList", "Histories list"},
            {"SeasonHistory", "Seasons"},
            {"PlayerDateJoined", "Date Joined"},
            {"PlayerContractEnds", "Contract Ends"},
            {"TeamDescription", "Description"},
            {"TeamGender", "Gender"},
            {"TeamShortNameList", "Short Name language"},
            {"DescriptionList", "Description language"},
            {"GenderList", "Gender language"},
            {"TeamRegion", "Region"},
            {"PlayerGoalkeeper", "Goalkeeper"},
            {"ProgressBar", "Progress"},
            {"PlayerFirstName", "First Name"},
        };
        // QCOMPARE leaves the test at the first mismatch, so later pairs are not looked at in that
        // run.
        for (const auto& [control, spoken] : expected)
            QCOMPARE(name(w.field(control)), QString(spoken));
        // The hint stays the description, and a drop-down's current item its value.
        QCOMPARE(description(w.field("PlayerFirstName")), QString("First name, max 30 chars long."));
        auto* language = w.form->findChild<QComboBox*>("TeamLongNameList");
        // Compared with the combo box's own text and not with a fixed language, so the check holds
        // whichever language is selected.
        QCOMPARE(QAccessible::queryAccessibleInterface(language)->text(QAccessible::Value),
                 language->currentText());
    }

    // A field's label click (its change-all) from the keyboard, and a language chosen with the arrow keys
    // keeps the text typed for the language shown before.
    void keyboardReachesLabelsAndLanguages() {
        Editor w(fixtures::demoLayouts(12, 8, 5, 6));
        TablePage* teams = w.form->page(Page::Teams);
        w.form->mainFrame()->setCurrentWidget(teams);
        QStringList clicked;
        // Records the caption of each label click in order, whichever page it came from, for the
        // comparison after the loop.
        connect(teams, &TablePage::labelClicked, this,
                [&](Page, const QString& caption) { clicked << caption; });
        w.form->activateWindow();
        // A widget gets the keyboard focus only in the active window, so the test waits for
        // activation before it sets any focus.
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        // Two answers are queued for three controls, since only TeamCity and Under21 lead to a
        // change-all; TeamUID asks for nothing.
        w.messages.input("").input(""); // each change-all asks for its value: Cancel
        for (const char* control : {"TeamCity", "Under21", "TeamUID"}) {
            QWidget* field = w.field(control);
            // A field on a hidden sub-page cannot take focus. The loop looks for the sub-page that
            // contains the field and brings it to the front.
            for (int sub = 0; sub < teams->frame()->count(); ++sub)
                if (teams->frame()->widget(sub)->isAncestorOf(field)) teams->frame()->setCurrentIndex(sub);
            field->setFocus();
            QTest::keySequence(field, QKeySequence(kLabelClickKey));
        }
        QCOMPARE(clicked, (QStringList{"City", "Under 21"})); // the UID label has no click action
        // The loop above leaves the sub-page of its last control on show, so the first one is
        // brought back before firstControl is asked.
        teams->frame()->setCurrentIndex(0);
        QCOMPARE(teams->firstControl()->objectName(), QString("TeamShortName")); // not its language chooser

        teams->frame()->setCurrentIndex(0);
        auto* edit = w.form->findChild<QLineEdit*>("TeamDescription");
        auto* list = w.form->findChild<QComboBox*>("DescriptionList");
        edit->setText("Typed for UK");
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        // Proves that Down really moved from entry 0 to entry 1. Without this, a key that did
        // nothing would leave the text unchanged and the last comparison would pass for the wrong
        // reason.
        QCOMPARE(list->currentIndex(), 1);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(edit->text(), QString("Typed for UK"));

        // Enter on a season line takes it into the line's edits, as a click does. (Leaving the Teams page
        // asks about the description typed there, which is dropped.)
        w.messages.answer(false);
        w.form->mainFrame()->setCurrentWidget(w.form->page(Page::Histories));
        // Selects the second history record, whose seasons the rest of the test works on.
        w.form->page(Page::Histories)->list()->setCurrentIndex(w.form->listModel(Page::Histories)->index(1));
        auto* seasons = w.form->findChild<QTreeWidget*>("SeasonHistory");
        // The test uses the line at index 2, so at least three seasons are needed.
        QVERIFY(seasons->topLevelItemCount() > 2);
        seasons->setFocus();
        seasons->setCurrentItem(seasons->topLevelItem(2));
        auto* season = w.form->findChild<QLineEdit*>("HistorySeasonEdit");
        // The edit must still differ from the line after the line was merely made current; only
        // then does the equality after Return show that the key did the work.
        QVERIFY(season->text() != seasons->topLevelItem(2)->text(0));
        QTest::keyClick(seasons, Qt::Key_Return);
        QCOMPARE(season->text(), seasons->topLevelItem(2)->text(0));
    }

    // Runs last: the ids stay installed for the rest of the run.
    void idsWhenAsked() {
        // The variable is set before setUpAccessibility is called, and the window is built after
        // both, so its descriptions carry the ids.
        qputenv("TQ_A11Y_IDS", "1");
        platform::setUpAccessibility();
        Editor w(fixtures::demoLayouts(12, 8, 5, 6));
        TablePage* players = w.form->page(Page::Players);
        w.form->mainFrame()->setCurrentWidget(players);
        players->frame()->setCurrentIndex(2); // the skills, shown for the first time
        QApplication::processEvents();
        // The id comes first, then a space and the hint. A widget without a hint has the id alone,
        // as PlayerList shows below.
        QCOMPARE(description(w.field("PlayerFirstName")),
                 QString("id=PlayerFirstName First name, max 30 chars long."));
        QCOMPARE(description(w.field("PlayerList")), QString("id=PlayerList"));
        QCOMPARE(description(w.field("FindButton")), QString("id=FindButton Search the data"));
        const QString tree = a11ytest::accessibleTree(w.form.get());
        // Set TQ_A11Y_DUMP, even to an empty value, to print the whole tree when the test passes
        // too.
        if (qEnvironmentVariableIsSet("TQ_A11Y_DUMP")) qInfo().noquote() << tree;
        // Looks for a piece of one tree line: role, quoted name, then the description in brackets.
        // On failure the message is the whole tree.
        QVERIFY2(
            tree.contains("EditableText \"First Name\" [id=PlayerFirstName First name, max 30 chars long.]"),
            qPrintable(tree));
        QVERIFY2(tree.contains("List \"Players list\" [id=PlayerList]"), qPrintable(tree));
        // A hint that the layout changes follows into the description.
        QCOMPARE(description(w.field("PlayerIntelligence")),
                 QString("id=PlayerIntelligence Player's adaptability (0-20)"));
    }

  private:
    // Runs `prepare` before the dialog appears, so it is never on screen half filled, and returns
    // the dialog as a WindowCase must. A dialog that needs no data passes an empty function.
    static QWidget* show(QWidget* dialog, const std::function<void()>& prepare) {
        prepare();
        dialog->show();
        return dialog;
    }
};

// Supplies main() with a QApplication and runs the slots. The .moc include after it is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(DbeditorA11y)
#include "dbeditorA11yTest.moc"
