// The main window on data sets of our own: start-up, the format-dependent controls, open through the
// load dialog, edit, apply, save, reopen.
#include "GuiHarness.h"

#include "DemoFolder.h"
#include "FaultyFileOps.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/ui/ClickLabel.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/PageBinder.h"
#include "dbeditor/ui/RecordListModel.h"
#include "dbeditor/ui/StartPage.h"
#include "dbeditor/ui/TablePage.h"
#include "gamedata/Cp1252.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTabWidget>

using namespace dbeditor;
using namespace guitest;

namespace {

// Owns the window under test and the messages it talks through. The settings file is written after
// the form is constructed but before show(), so the folder named there has to reach the start page
// no earlier than show().
struct Window {
    explicit Window(const fs::path& folder, const fs::path& settings) : form(messages, settings) {
        writeSettings(settings, folder);
        form.show();
    }
    // Searches the whole widget tree by object name and type. The result is null when either
    // differs, and callers other than hidden() use it unchecked.
    template <class W> W* find(const char* name) const { return form.findChild<W*>(name); }
    bool hidden(const char* name) const {
        // A name that matches no control counts as hidden. A check that it is shown then fails,
        // while a check that it is hidden passes with just this warning in the log.
        QWidget* w = find<QWidget>(name);
        if (!w) qWarning("no control %s", name);
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control on a tab that is not in front, so the checks below would depend on the
        // page shown.
        return !w || w->isHidden();
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    // Opens the folder with an AllKinds chooser in place of the load dialog, so callers have no
    // dialog to answer. Messages raised by the open are still recorded in messages.
    void openWithAllKinds(const fs::path& folder) {
        AllKinds all;
        form.openFolder(folderText(folder), all);
    }

    // Declared before form because members are constructed in this order and destroyed in reverse.
    // The form is handed messages in its constructor and may use them until it is gone.
    fixtures::ScriptedMessages messages;
    DatabaseEditorWindow form;
};

// Returns the display text of each row in list order, which is the order the user sees and not the
// order of the records in the table.
QStringList entries(const QAbstractItemModel* model) {
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data().toString();
    return out;
}

} // namespace

class DatabaseEditorWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startShowsOnlyTheStartPage() {
        fixtures::TempDir dir;
        Window w(dir / "data", dir / "tq2ed.dat");
        // windowTitle() returns the text with Qt's [*] placeholder still in it, so it is removed
        // before comparing. With no folder open the title ends after the dash.
        QCOMPARE(w.form.windowTitle().remove("[*]"), QString("Quill's TQ2 Data Editor version 3.20b5 - "));
        QCOMPARE(w.form.mainFrame()->currentWidget(), w.form.startPage());
        QCOMPARE(w.form.mainFrame()->tabPosition(), QTabWidget::South);
        // Starts at 1 because tab 0 is the start page, the one tab that stays visible while
        // nothing is loaded.
        for (int i = 1; i < w.form.mainFrame()->count(); ++i)
            QVERIFY(!w.form.mainFrame()->isTabVisible(i));
        for (const char* menu : {"EditMenu", "WindowMenu", "ToolsMenu"})
            QVERIFY(!w.find<QMenu>(menu)->isEnabled());
        QVERIFY(!w.form.action("SaveMenu")->isEnabled());
        // The folder is offered from the settings file alone. Nothing has been opened, which is
        // why the menus above are still disabled.
        QCOMPARE(w.form.startPage()->pathList()->currentText(),
                 QString::fromStdString(folderText(dir / "data")));
        QCOMPARE(w.find<QLabel>("VersionLabel")->text(), QString("version 3.20b5"));
        QCOMPARE(w.form.action("ApplyMenu")->shortcut(), QKeySequence("Alt+Return"));
        QCOMPARE(w.form.action("InsertMenu")->shortcut(), QKeySequence("Alt+Ins"));
        QVERIFY(w.messages.empty());
    }

    // Each row pairs a player format with a team record size and lists what the window must show
    // for them. Names go to findChild() as written, so they have to match the object names letter
    // for letter.
    void formatDependentControls_data() {
        QTest::addColumn<int>("playerVersion"); // 0: players.db1
        QTest::addColumn<int>("teamRecord");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("labels"); // name=caption
        QTest::addColumn<bool>("reputation");
        QTest::addColumn<bool>("developed");
        // A playerVersion of 0 selects the single-file format here. This row is the one that
        // expects the description and gender controls, and it renames three player labels, for
        // example AvailabilityLabel to Date Joined.
        QTest::newRow("players.db1, 1024-byte teams")
            << 0 << 1024
            << QStringList{"PlayerDateJoined",  "PlayerContractEnds", "PlayerUID",  "PlayerUIDLabel",
                           "TeamShortNameList", "TeamLongNameList",   "TeamUID",    "Under21",
                           "TransferRecord",    "DescriptionList",    "GenderList", "TeamDescription",
                           "TeamGender"}
            << QStringList{"PlayerUnavailable", "PlayerDataSet",       "PlayerFileno",
                           "PlayerfileNoLabel", "TeamShortNameLabel",  "TeamLongNameLabel",
                           "TeamTransferSys",   "TeamTransferSysLabel"}
            << QStringList{"AvailabilityLabel=Date Joined", "DataSetLabel=Contract Ends",
                           "IntelligenceLabel=Adaptability"}
            << true << true;
        // The middle case: the team names still have language lists, but the description and
        // gender controls are gone. The player labels that the first row renames carry their other
        // captions here.
        QTest::newRow("pldata 47, 776-byte teams")
            << 47 << 776
            << QStringList{"PlayerUnavailable", "PlayerDataSet", "PlayerFileno", "TeamShortNameList",
                           "Under21"}
            << QStringList{"PlayerDateJoined", "PlayerContractEnds", "PlayerUID",       "TeamShortNameLabel",
                           "TeamTransferSys",  "DescriptionList",    "TeamDescription", "TeamGender"}
            << QStringList{"AvailabilityLabel=Availability", "DataSetLabel=Data Set",
                           "IntelligenceLabel=Intelligence"}
            << true << true;
        // With the smallest team record the plain name labels replace the language lists, so their
        // captions are checked too. This is the one row that expects the reputation and developed
        // controls to be disabled.
        QTest::newRow("pldata 46, 345-byte teams")
            << 46 << 345
            << QStringList{"PlayerUnavailable", "TeamShortNameLabel", "TeamLongNameLabel", "TeamTransferSys"}
            << QStringList{"PlayerUID", "TeamShortNameList", "TeamLongNameList", "TeamUID",        "Under21",
                           "BTeam",     "Essential",         "TransferRecord",   "DescriptionList"}
            << QStringList{"TeamShortNameLabel=Short Name", "TeamLongNameLabel=Long Name"} << false << false;
    }

    // Runs once for each row of formatDependentControls_data(). It writes a folder in the row's
    // formats, opens it, then compares visibility, captions and enabled state with the row.
    void formatDependentControls() {
        QFETCH(int, playerVersion);
        QFETCH(int, teamRecord);
        fixtures::TempDir dir;
        fixtures::DataSetSpec spec;
        // Zero is no split version but the mark for players.db1, so it has to be tested before the
        // cast. The other rows pass 47 and 46, which fit in the byte.
        spec.players = playerVersion
                           ? fixtures::splitPlayerFormat(static_cast<std::uint8_t>(playerVersion), false)
                           : fixtures::singlePlayerFormat();
        spec.playerCount = 6;
        spec.teams = fixtures::teamFormat(static_cast<std::size_t>(teamRecord));
        spec.teamCount = 6;
        fixtures::writeDataSet(dir / "data", spec);
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        // QVERIFY2 may evaluate its description even when the check passes. The conditional keeps
        // last() from being called on an empty list of messages.
        QVERIFY2(w.messages.empty(), w.messages.empty() ? "" : w.messages.last().text.c_str());

        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        for (const QString& name : shown)
            QVERIFY2(!w.hidden(name.toLatin1().constData()), qPrintable(name + " hidden"));
        for (const QString& name : hidden)
            QVERIFY2(w.hidden(name.toLatin1().constData()), qPrintable(name + " shown"));
        QFETCH(QStringList, labels);
        for (const QString& pair : labels) {
            // "DataSetLabel=Data Set" becomes the object name p[0] and the caption p[1]. A caption
            // with an equals sign of its own would be cut at that sign.
            const QStringList p = pair.split('=');
            QCOMPARE(w.text(p[0].toLatin1().constData()), p[1]);
        }
        QFETCH(bool, reputation);
        // Enabled state is tested apart from visibility: these controls are greyed out for a
        // format without the field, not hidden like those in the lists above.
        QCOMPARE(w.find<QWidget>("PlayerReputation")->isEnabled(), reputation);
        QCOMPARE(w.find<QWidget>("PlayerReputationLabel")->isEnabled(), reputation);
        QFETCH(bool, developed);
        QCOMPARE(w.find<QWidget>("TeamDeveloped")->isEnabled(), developed);
        // Managers and histories were not in the folder: their tabs stay hidden.
        QVERIFY(w.form.mainFrame()->isTabVisible(w.form.mainFrame()->indexOf(w.form.page(Page::Teams))));
        QVERIFY(!w.form.mainFrame()->isTabVisible(w.form.mainFrame()->indexOf(w.form.page(Page::Managers))));
        QVERIFY(!w.form.action("ManagersMenu")->isEnabled());
    }

    // Follows one edit through the whole chain: fields to tables by the apply, tables to files by
    // the save, and files back to a list entry in a second window.
    void openEditApplySaveAndReopen() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        QString edited;
        {
            // The first window has a block of its own, so it is closed and destroyed before the
            // second one opens the same folder. What the second shows can then come from the files
            // alone.
            Window w(dir / "data", dir / "tq2ed.dat");
            // Has to be arranged before the click, because the click opens a modal dialog and does
            // not return until something closes it.
            pressInNextDialog("OkButton");
            QTest::mouseClick(w.form.startPage()->openButton(), Qt::LeftButton);
            QVERIFY2(w.messages.empty(), w.messages.empty() ? "" : w.messages.last().text.c_str());
            QCOMPARE(w.form.windowTitle().remove("[*]"),
                     "Quill's TQ2 Data Editor version 3.20b5 - " +
                         QString::fromStdString(folderText(dir / "data")));
            QCOMPARE(w.find<QGroupBox>("PlayerGroup")->title(), QString("Players: 40"));
            QCOMPARE(w.find<QGroupBox>("HistoryGroup")->title(), QString("Histories: 20"));

            w.form.findChild<QAction*>("PlayersMenu")->trigger();
            QCOMPARE(w.form.currentTablePage(), w.form.page(Page::Players));
            QVERIFY(w.find<QMenu>("EditMenu")->isEnabled());
            QListView* list = w.form.page(Page::Players)->list();
            // Rows count from 0, so this is the fourth entry. Making it current fills the record
            // fields that are read and edited next.
            list->setCurrentIndex(list->model()->index(3, 0));
            auto* firstName = w.find<QLineEdit>("PlayerFirstName");
            // Read before the edit, since the expected list entry is put together from this second
            // name and the new first name.
            const QString second = w.find<QLineEdit>("PlayerSecondName")->text();
            QVERIFY(!second.isEmpty());
            firstName->clear();
            QTest::keyClicks(firstName, "  Zoltan ");
            // Nation and club must name teams of the data set.
            const QString team = w.form.listModel(Page::Teams)->index(0).data().toString();
            w.find<QLineEdit>("PlayerNation")->setText(team);
            w.find<QLineEdit>("PlayerClub")->setText(team);
            QTest::mouseClick(w.find<QPushButton>("ApplyButtpm"), Qt::LeftButton);
            QVERIFY2(w.messages.empty(), w.messages.empty() ? "" : w.messages.last().text.c_str());
            QCOMPARE(firstName->text(), QString("Zoltan")); // trimmed by the apply
            edited = second + ", Zoltan";
            // Looks at the current entry rather than at row 3, so the check holds wherever the
            // changed name places the record in the list.
            QCOMPARE(list->currentIndex().data().toString(), edited);
            // The apply changes the tables in memory and leaves the files alone. DataSaved stays
            // false until the save below sets it again.
            QVERIFY(!w.form.editor().state().DataSaved);
            QVERIFY(w.form.isWindowModified()); // the title's modified marker

            pressInNextDialog("OkButton");
            w.form.action("SaveMenu")->trigger();
            QVERIFY(w.form.editor().state().DataSaved);
            QVERIFY(!w.form.isWindowModified());
            // No answer is queued for this close: after a save there is nothing to ask about.
            // closingWithUnsavedChangesAsks() covers the other case.
            QVERIFY(w.form.close());
        }
        Window again(dir / "data", dir / "tq2ed.dat");
        pressInNextDialog("OkButton");
        // Calls the command directly where the first window used the button. Both ways bring up
        // the load dialog, so the OK press is arranged here as well.
        again.form.openCommand();
        QVERIFY(entries(again.form.listModel(Page::Players)).contains(edited));
        QVERIFY(again.messages.empty());
    }

    // Cancelling must leave the window as it was at start-up: no data set open, no folder in the
    // title and no record tab visible.
    void cancelledLoadDialogLoadsNothing() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        pressInNextDialog("CancelButton");
        w.form.openCommand();
        QVERIFY(!w.form.editor().state().open());
        QCOMPARE(w.form.windowTitle().remove("[*]"), QString("Quill's TQ2 Data Editor version 3.20b5 - "));
        QVERIFY(!w.form.mainFrame()->isTabVisible(1));
    }

    void teamLanguageListsShowTheirVariants() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        w.form.action("TeamsMenu")->trigger();
        auto* chooser = w.find<QComboBox>("TeamShortNameList");
        auto* edit = w.find<QLineEdit>("TeamShortName");
        // The shown record is a number in the table and not a row of the list. The two differ as
        // soon as the list is sorted or narrowed, so TeamTable has to be indexed with this one.
        const int n = w.form.editor().shownRecord(Page::Teams);
        const auto& team = w.form.editor().tables().TeamTable[n];
        // The table holds code page 1252 bytes, so the text is converted to UTF-8 before it
        // becomes a QString. Variant 0 belongs to the first entry of the list and variant 1 to the
        // second.
        const QString uk =
            QString::fromStdString(gamedata::cp1252ToUtf8(gamedata::textOf(team.TeamShortName[0])));
        const QString ita =
            QString::fromStdString(gamedata::cp1252ToUtf8(gamedata::textOf(team.TeamShortName[1])));
        QCOMPARE(edit->text(), uk);

        // The popup is opened and closed first, as it would be when a user picks an entry, so that
        // anything tied to its opening has run before the index changes.
        chooser->showPopup();
        chooser->hidePopup();
        chooser->setCurrentIndex(1);
        // Qt sends activated() for a choice by the user but not for setCurrentIndex(), so the test
        // emits it itself. The index is set first, so a slot that reads the list sees the new
        // entry.
        emit chooser->activated(1);
        QCOMPARE(edit->text(), ita);
        chooser->showPopup();
        chooser->hidePopup();
        // Going back to the first variant must bring back its own text, which shows that the
        // switch did not write one language over the other.
        chooser->setCurrentIndex(0);
        emit chooser->activated(0);
        QCOMPARE(edit->text(), uk);
    }

    void enterInAListFocusesTheFirstControl() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        // QApplication::focusWidget() reports a widget just while one of the program's windows is
        // active. Without this line the comparisons below could meet a null pointer.
        QApplication::setActiveWindow(&w.form);
        w.form.action("HistoriesMenu")->trigger();
        QListView* list = w.form.page(Page::Histories)->list();
        list->setFocus();
        // Key_Return is the main key and Key_Enter the one on the keypad. Qt reports them as
        // different keys, so each is tried on one of the two pages.
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("HistoryName"));

        w.form.action("PlayersMenu")->trigger();
        // Puts another part of the players page in front. Enter has to reach the first control of
        // that part, here PlayerDateJoined, and not the first control of the page as a whole.
        w.form.action("Subwin2")->trigger();
        list = w.form.page(Page::Players)->list();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("PlayerDateJoined"));
    }

    void autoApplyAppliesWhenTheListTakesTheFocus() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        QApplication::setActiveWindow(&w.form);
        w.form.action("AutoApplyMenu")->trigger();
        QVERIFY(w.form.action("AutoApplyMenu")->isChecked());
        w.form.action("ManagersMenu")->trigger();
        auto* first = w.find<QLineEdit>("ManagerFirstName");
        // The edit gets the focus first so that list->setFocus() below is a real change of focus.
        // That change sets off the apply, and no button is pressed.
        first->setFocus();
        first->setText("Ada");
        QListView* list = w.form.page(Page::Managers)->list();
        list->setFocus();
        QVERIFY(list->currentIndex().data().toString().endsWith(", Ada"));
        QVERIFY(!w.form.editor().state().DataSaved);

        // The focus that comes back with the window (a message box closed, another program left) applies
        // nothing: a refused check would otherwise ask again at once, forever.
        QVERIFY(w.form.editor().save(w.form.editor().saveDialogKinds()));
        // Confirms the starting point for the second half: the data is saved, so an apply that
        // wrongly went through would turn DataSaved to false.
        QVERIFY(w.form.editor().state().DataSaved);
        // Together with the emptied second name this makes a record that the apply would refuse.
        // If the focus event below started one, the refusal would appear among the messages.
        first->setText("   ");
        w.form.page(Page::Managers)->recordSide()->findChild<QLineEdit*>("ManagerSecondName")->setText("");
        // Built by hand with the reason Qt gives when a window becomes active again. sendEvent()
        // delivers it at once, without having to leave the window and come back.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(list, &back);
        QVERIFY(w.form.editor().state().DataSaved);
        QVERIFY(w.messages.empty() || w.messages.last().text != "Second name is empty.");
    }

    void aRefusedAutoApplyKeepsTheListOnItsRecord() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        QApplication::setActiveWindow(&w.form);
        w.form.action("AutoApplyMenu")->trigger();
        w.form.action("ManagersMenu")->trigger();
        QListView* list = w.form.page(Page::Managers)->list();
        const QString before = list->currentIndex().data().toString();
        w.find<QLineEdit>("ManagerSecondName")->setText(""); // refused: the second name is empty
        // Puts the focus in a record field, so the click that follows takes it to the list and
        // starts the auto-apply at the same time as it picks another entry.
        w.find<QLineEdit>("ManagerFirstName")->setFocus();
        // visualRect() gives coordinates of the viewport, not of the list widget, so the click is
        // sent to the viewport as well.
        const QRect third = list->visualRect(list->model()->index(2, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third.center());
        // Runs the event loop for 20 ms so that work queued by the click is done before the list
        // is examined.
        QTest::qWait(20);
        // The click was on row 2, but the refused apply must leave row 0 current. Otherwise the
        // fields and the list would belong to different records.
        QCOMPARE(list->currentIndex().row(), 0);
        QCOMPARE(list->currentIndex().data().toString(), before);
        QCOMPARE(w.find<QLineEdit>("ManagerSecondName")->text(),
                 QString()); // the edit is still there to mend
        QVERIFY(!w.messages.empty());
    }

    // Auto-apply is left off here, so moving to another entry has to ask first. The three parts
    // cover the answer no, the answer yes, and yes followed by a refused apply.
    void anotherEntryAsksAboutAnEditThatWasNotApplied() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        QApplication::setActiveWindow(&w.form);
        w.form.action("ManagersMenu")->trigger();
        QListView* list = w.form.page(Page::Managers)->list();
        auto* first = w.find<QLineEdit>("ManagerFirstName");
        // Looks up the rectangle anew on each call, because an apply can change the list and move
        // its rows.
        auto click = [&](int row) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualRect(list->model()->index(row, 0)).center());
            QTest::qWait(20);
        };
        // No: the edit goes and the entry clicked is shown.
        first->setText("Ada");
        // Answers are queued before the click, since the question comes up and is answered while
        // the click is being handled.
        w.messages.answer(false);
        click(2);
        QCOMPARE(w.messages.last().kind, fixtures::ScriptedMessages::Kind::ConfirmYesNo);
        QVERIFY(QString::fromStdString(w.messages.last().text)
                    .endsWith("have not been applied.\nApply them now?"));
        QCOMPARE(list->currentIndex().row(), 2);
        // After a no the edit must not have reached the tables, so the data still counts as saved.
        QVERIFY(w.form.editor().state().DataSaved);

        // Yes: applied, then the entry clicked is shown.
        click(0);
        // The record number is kept now because click(3) makes another record the shown one. The
        // check after it needs the record that was edited.
        const int record = w.form.editor().shownRecord(Page::Managers);
        first->setText("Ada");
        w.messages.answer(true);
        click(3);
        QCOMPARE(list->currentIndex().row(), 3);
        QCOMPARE(QString::fromStdString(std::string(
                     gamedata::textOf(w.form.editor().tables().ManagerTable[record].ManagerFirstName))),
                 QString("Ada"));
        QVERIFY(w.form.windowTitle().contains("[*]") && w.form.isWindowModified());

        // Yes, but the apply is refused: the list stays on the record, the edit stays to be mended.
        w.find<QLineEdit>("ManagerSecondName")->setText("");
        // The yes answers the question, then the apply finds the empty second name. Two messages
        // come up, and the last one is the refusal.
        w.messages.answer(true);
        click(5);
        QCOMPARE(list->currentIndex().row(), 3);
        QCOMPARE(w.messages.last().text, std::string("Second name is empty."));
        QCOMPARE(w.find<QLineEdit>("ManagerSecondName")->text(), QString());
    }

    void anotherPageAsksAndARefusedApplyKeepsThePageInFront() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        w.form.action("ManagersMenu")->trigger();
        TablePage* managers = w.form.page(Page::Managers);
        // Kept so that the end of the test can tell a dropped edit from one that merely left the
        // page.
        const QString stored = w.find<QLineEdit>("ManagerSecondName")->text();
        w.find<QLineEdit>("ManagerSecondName")->setText("");

        w.messages.answer(true);
        w.form.mainFrame()->setCurrentWidget(w.form.page(Page::Players)); // as a click on its tab does
        QCOMPARE(w.form.mainFrame()->currentWidget(), managers);
        // The tab widget and the editor each keep a current page. Both are checked, as a refused
        // change has to put them back together.
        QCOMPARE(w.form.editor().currentPage(), Page::Managers);
        QCOMPARE(w.messages.last().text, std::string("Second name is empty."));

        w.messages.answer(false);
        // Takes the menu where the first attempt took the tab, so both ways of changing the page
        // are seen to ask. The answer is no, so the page changes and the edit is dropped.
        w.form.action("PlayersMenu")->trigger();
        QCOMPARE(w.form.mainFrame()->currentWidget(), w.form.page(Page::Players));
        QCOMPARE(w.form.editor().currentPage(), Page::Players);
        QCOMPARE(w.find<QLineEdit>("ManagerSecondName")->text(),
                 stored); // dropped: the page shows the record
    }

    void aKindLeftReadOnlyIsShownButItsApplyIsRefused() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        {
            // The block limits the failing file operations to the open. ops is declared before the
            // ScopedFileOps that refers to it and so outlives it.
            fixtures::FaultyFileOps ops;
            // The count depends on the order in which the open visits the files: the second
            // freeAttributes call belongs to tmdata.db1. A change in that order would make another
            // kind read-only.
            ops.failNth("freeAttributes", 2,
                        std::errc::operation_not_permitted); // tmdata.db1, after players.db1
            const gamedata::ScopedFileOps scoped(ops);
            w.openWithAllKinds(dir / "data");
        }
        QCOMPARE(w.messages.last().kind, fixtures::ScriptedMessages::Kind::Warning);
        QVERIFY(w.messages.last().text.find("tmdata.db1") != std::string::npos);
        w.form.action("TeamsMenu")->trigger();
        // A read-only kind keeps its fields enabled, so the user can look and even type. The
        // refusal comes at the apply.
        QVERIFY(w.form.page(Page::Teams)->recordSide()->isEnabled());
        QVERIFY(!w.find<QLineEdit>("TeamShortName")->text().isEmpty());

        w.find<QLineEdit>("TeamCity")->setText("Elsewhere");
        QTest::mouseClick(w.find<QPushButton>("ApplyButtpm"), Qt::LeftButton);
        QCOMPARE(w.messages.last().kind, fixtures::ScriptedMessages::Kind::Error);
        // rfind() with position 0 tests whether the text starts this way. The reason after the
        // colon is left open.
        QVERIFY(w.messages.last().text.rfind("The teams cannot be changed: ", 0) == 0);
        QVERIFY(!w.form.isWindowModified());
    }

    void closingWithUnsavedChangesAsks() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        w.form.action("PlayersMenu")->trigger();
        // An apply without any edit still counts as a change, which is enough to leave the data
        // unsaved for the question below.
        w.form.applyCommand();
        // A no must keep the window open, so close() returns false. The same window can then be
        // closed with the yes further down.
        w.messages.answer(false);
        QVERIFY(!w.form.close());
        QCOMPARE(w.messages.last().text,
                 std::string("WARNING: You have unsaved changes! \nReally exit TQ2ED without saving ?"));
        w.messages.answer(true);
        QVERIFY(w.form.close());
    }

    void listModelPassesTheModelTester() {
        fixtures::TempDir dir;
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        Window w(dir / "data", dir / "tq2ed.dat");
        // The model is taken and the tester attached while the list is still empty, so the change
        // from 0 to 40 rows happens under its eyes, as do the apply and the sync() at the end.
        RecordListModel* model = w.form.listModel(Page::Players);
        // In QtTest mode a broken model rule is reported as a failure of this test instead of
        // ending the program.
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        w.openWithAllKinds(dir / "data");
        QCOMPARE(model->rowCount(), 40);
        w.form.action("PlayersMenu")->trigger();
        w.form.applyCommand();
        model->sync();
    }

    // Forward Tab goes round the whole window: from the last button back to the page's controls, on the
    // start page and on a record page alike.
    void tabGoesRoundTheWholeWindow() {
        fixtures::TempDir dir;
        fixtures::writeDemoFolder(dir / "data");
        Window w(dir / "data", dir / "tq2ed.dat");
        w.openWithAllKinds(dir / "data");
        w.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.form));
        // Each pair holds a tab index and some controls of the window that Tab has to pass there.
        // They are samples, not the full tab order.
        const std::pair<int, QStringList> pages[] = {{0, {"PathList", "OpenButton"}},
                                                     {1, {"PlayerFirstName", "PlayerList", "FindButton"}}};
        for (const auto& [page, reached] : pages) {
            w.form.mainFrame()->setCurrentIndex(page);
            QApplication::processEvents();
            auto* apply = w.find<QPushButton>("ApplyButtpm");
            apply->setFocus();
            QStringList seen;
            QWidget* first = nullptr;
            // The body runs before the condition because the focus starts on the apply button,
            // which is also where the round ends. The limit of 100 stops the loop if Tab never
            // gets back to it.
            do {
                // The key goes to whatever holds the focus now. Sending it to a fixed widget would
                // repeat the first step instead of walking on.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                if (!first) first = QApplication::focusWidget();
                seen << QApplication::focusWidget()->objectName();
            } while (QApplication::focusWidget() != apply && seen.size() < 100);
            // From the last button, on into the page shown.
            QVERIFY2(w.form.mainFrame()->currentWidget()->isAncestorOf(first), qPrintable(seen.join(' ')));
            for (const QString& name : reached)
                QVERIFY2(seen.contains(name), qPrintable(name + " not reached: " + seen.join(' ')));
        }
    }

    void everyLabelOfAChangeAllCarriesItsCaption() {
        fixtures::TempDir dir;
        Window w(dir / "data", dir / "tq2ed.dat");
        // Each label changes its own field; UID labels have no click.
        QCOMPARE(w.find<ClickLabel>("Under21Label")->clickCaption(), QString("Under 21"));
        QCOMPARE(w.find<ClickLabel>("ManagerBoardConfLabel")->clickCaption(), QString("Board conf."));
        QCOMPARE(w.find<ClickLabel>("HistoryCapsLabel")->clickCaption(), QString("Int. caps"));
        QCOMPARE(w.find<ClickLabel>("PlayerAnchorLabel")->clickCaption(), QString("Anchor Man"));
        // Asking for a ClickLabel finds nothing when the label is a plain QLabel. The next check
        // makes sure that the label exists, so that a misspelt name cannot pass for one without a
        // click.
        QVERIFY(!w.find<ClickLabel>("PlayerUIDLabel"));
        QVERIFY(w.find<QLabel>("PlayerUIDLabel"));
    }
};

// Provides main() with the application object the widgets need. The .moc include after it is
// required because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(DatabaseEditorWindowTest)
#include "DatabaseEditorWindowTest.moc"
