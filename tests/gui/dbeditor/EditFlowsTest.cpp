// The editing commands in the window, on a data set in the demo's layouts: each flow works through the menus,
// buttons, labels and dialogs, then saves and opens the folder again to see the tables the commands left.
#include "GuiHarness.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/ui/ClickLabel.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/EditCommands.h"
#include "dbeditor/ui/PlayerWizardDialog.h"
#include "dbeditor/ui/ProgressPanel.h"
#include "dbeditor/ui/RecordListModel.h"
#include "dbeditor/ui/TablePage.h"
#include "dbeditor/ui/TeamPickerWindow.h"
#include "gamedata/Cp1252.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include <memory>

using namespace dbeditor;
using namespace guitest;

namespace {

/// tq2ed.dat with the English continent names, so that national teams are told from clubs.
void writeEnglishSettings(const fs::path& file, const fs::path& folder) {
    // Binary mode keeps each \r\n as written. In text mode Windows would turn it into \r\r\n.
    std::ofstream out(file, std::ios::binary);
    for (const char* continent : {"Europe", "Africa", "Asia", "Oceania", "South America", "CONCACAF"})
        out << continent << "\r\n";
    out << "no\r\nno\r\n1\r\n" << folderText(folder) << "\r\n";
}

/// The window on its own copy of a data set, opened with every kind found.
struct Window {
    // The test body starts with the data already loaded: the settings are written, the window is
    // shown and made active, and then the folder is opened without the load dialog.
    explicit Window(const fs::path& folder, const fs::path& settings) : form(messages, settings) {
        writeEnglishSettings(settings, folder);
        form.show();
        QApplication::setActiveWindow(&form);
        AllKinds all;
        form.openFolder(folderText(folder), all);
    }
    template <class W> W* find(const char* name) const { return form.findChild<W*>(name); }
    QString text(const char* edit) const { return find<QLineEdit>(edit)->text(); }
    // Changes the tab directly, as a click on it would. The page must already be visible, which
    // the open in the constructor sees to.
    void show(Page page) { form.mainFrame()->setCurrentWidget(form.page(page)); }
    QListView* list(Page page) const { return form.page(page)->list(); }
    QStringList entries(Page page) const {
        QStringList out;
        const auto* model = form.listModel(page);
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, 0).data().toString();
        return out;
    }
    // Takes a row of the list, counted from 0, and not a record number. What stands on a row
    // changes when records are added, deleted or searched for.
    void select(Page page, int row) { list(page)->setCurrentIndex(form.listModel(page)->index(row)); }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    const Tables& tables() const { return form.editor().tables(); }
    // Collects the errors alone and leaves out questions, warnings and information. A test can
    // answer confirmations and still demand that this is empty.
    QString errors() const {
        QStringList out;
        for (const auto& m : messages.messages())
            if (m.kind == fixtures::ScriptedMessages::Kind::Error) out << QString::fromStdString(m.text);
        return out.join('\n');
    }
    /// Saves every loaded kind through the save dialog.
    void save() {
        // The press is arranged before the menu command because the save dialog holds up trigger()
        // until it is closed.
        pressInNextDialog("OkButton");
        form.action("SaveMenu")->trigger();
    }

    fixtures::ScriptedMessages messages;
    DatabaseEditorWindow form;
};

// Holds the folder that the windows of one test share. It is declared before them and so outlives
// them, and a second open() reads what the first window saved.
class Flow {
  public:
    Flow() { fixtures::writeDataSet(dir / "data", demoLikeDataSet()); }
    // Each call writes the settings file again, so preferences changed in an earlier window do not
    // carry over. The data folder is left as it is.
    std::unique_ptr<Window> open() { return std::make_unique<Window>(dir / "data", dir / "tq2ed.dat"); }
    fixtures::TempDir dir;
};

} // namespace

class EditFlowsTest : public QObject {
    Q_OBJECT

  private slots:
    void insertDeleteAndClearOnTheTeamsPage() {
        Flow flow;
        QString added;
        {
            auto w = flow.open();
            w->show(Page::Teams);
            // Puts another part of the page in front on purpose, so that the later check can see
            // the insert bring back part 0.
            w->form.page(Page::Teams)->frame()->setCurrentIndex(2);
            w->select(Page::Teams, 4);
            // The name has to be read before the delete, because afterwards row 4 belongs to
            // another team.
            const QString deleted = w->entries(Page::Teams).at(4);
            w->click("DelButton");
            QCOMPARE(w->tables().TeamTable.count(), 29);
            QVERIFY(!w->entries(Page::Teams).contains(deleted));
            QCOMPARE(w->find<QGroupBox>("TeamGroup")->title(), QString("Teams: 29"));

            w->click("InsButton");
            QCOMPARE(w->tables().TeamTable.count(), 30);
            // Until its first apply a new record stands in the list under this placeholder, though
            // its fields are already filled. It comes last, on row 29 of 30.
            QCOMPARE(w->list(Page::Teams)->currentIndex().data().toString(), QString("lastname, firstname"));
            QCOMPARE(w->list(Page::Teams)->currentIndex().row(), 29);
            QCOMPARE(w->form.page(Page::Teams)->frame()->currentIndex(), 0);
            QCOMPARE(w->text("TeamLongName"), deleted); // the deleted team comes back
            QCOMPARE(QApplication::focusWidget(), w->find<QWidget>("TeamShortName"));

            // Clear empties the text fields and sets numbers to 0. The new team then shares no
            // text with the deleted one, which would blur the check after reopening.
            w->form.action("ClearMenu")->trigger();
            QCOMPARE(w->text("TeamLongName"), QString());
            QCOMPARE(w->text("TeamCash"), QString("0"));
            added = "Club Nuevo";
            w->find<QLineEdit>("TeamShortName")->setText("Nuevo");
            w->find<QLineEdit>("TeamLongName")->setText(added);
            w->find<QLineEdit>("TeamNation")->setText("Portugal");
            w->click("ApplyButtpm");
            QVERIFY2(w->errors().isEmpty(), qPrintable(w->errors()));
            // The apply replaces the placeholder with the record's own name, and the entry stays
            // the current one.
            QCOMPARE(w->list(Page::Teams)->currentIndex().data().toString(), added);
            w->save();
            QVERIFY(w->form.editor().state().DataSaved);
        }
        auto again = flow.open();
        QCOMPARE(again->tables().TeamTable.count(), 30);
        QVERIFY(again->entries(Page::Teams).contains(added));
    }

    void findShowsTheFoundPlayersAndResetListsAllAgain() {
        Flow flow;
        auto w = flow.open();
        w->show(Page::Players);
        // The search text is queued before the click, because the input question is answered while
        // the button is being handled.
        w->messages.input("garc");
        w->click("FindButton");
        const QStringList found = w->entries(Page::Players);
        QVERIFY(!found.isEmpty());
        // Forty is the full number of players, so a search that listed everybody would fail here
        // even if the names looked right.
        QVERIFY(found.size() < 40);
        for (const QString& entry : found)
            QVERIFY2(entry.contains("Garc", Qt::CaseInsensitive), qPrintable(entry));
        QCOMPARE(w->find<QGroupBox>("PlayerGroup")->title(), QString("Players: %1").arg(found.size()));
        QCOMPARE(w->list(Page::Players)->currentIndex().row(), 0);
        // The fields must show the first player found and not the one shown before the search.
        QCOMPARE(w->text("PlayerSecondName") + ", " + w->text("PlayerFirstName"), found.first());
        QVERIFY(w->form.progress()->isHidden());

        w->form.action("ResetMenu")->trigger();
        QCOMPARE(w->entries(Page::Players).size(), 40);
    }

    void aLabelClickChangesEveryListedRecord() {
        Flow flow;
        {
            auto w = flow.open();
            w->show(Page::Players);
            w->form.page(Page::Players)->frame()->setCurrentIndex(2);
            // Queues the new value and one yes. The loop below adds one more yes for each of the
            // 40 players, so 41 answers are ready before the label is clicked.
            w->messages.input("30").answer(true);
            for (int i = 0; i < 40; ++i)
                w->messages.answer(true); // 30 is out of 0-20 for every player
            QTest::mouseClick(w->find<ClickLabel>("PlayerPaceLabel"), Qt::LeftButton);
            // The field on the page is compared as well as the tables later on, since the shown
            // record has to be refreshed after its table entry changed.
            QCOMPARE(w->text("PlayerPace"), QString("30"));
            QVERIFY(!w->form.editor().state().DataSaved);
            w->messages.answer(true); // the save applies the shown player, whose pace is out of range too
            w->save();
        }
        auto again = flow.open();
        // Runs over the records in use in the reopened tables, so it checks the saved value of
        // each player and not just the one that was shown.
        for (const auto& p : again->tables().PlayerTable.inUse())
            QCOMPARE(int(p.PlayerPace), 30);
    }

    void editChangeAllOnlyExplains() {
        Flow flow;
        auto w = flow.open();
        w->show(Page::Managers);
        w->form.action("ChangeAllMenu")->trigger();
        QCOMPARE(w->messages.last().kind, fixtures::ScriptedMessages::Kind::Information);
        QVERIFY(w->messages.last().text.rfind("The ChangeAll feature is used by pressing", 0) == 0);
    }

    void copyAndPasteAManager() {
        Flow flow;
        QString copied;
        {
            auto w = flow.open();
            w->show(Page::Managers);
            w->select(Page::Managers, 2);
            copied = w->list(Page::Managers)->currentIndex().data().toString();
            w->form.action("CopyMenu")->trigger();
            w->form.action("PasteMenu")->trigger();
            // The data set has 10 managers, and the paste adds the copy as a record of its own
            // instead of writing over the one selected.
            QCOMPARE(w->tables().ManagerTable.count(), 11);
            QCOMPARE(w->list(Page::Managers)->currentIndex().data().toString(), copied);
            // The copy has the same name as the original but gets a UID of its own, here 11, the
            // number of managers after the paste.
            QCOMPARE(w->text("ManagerUID"), QString("11"));
            QCOMPARE(QApplication::focusWidget(), w->list(Page::Managers));
            w->save();
        }
        auto again = flow.open();
        // The original and the copy share one list text, so it must be found twice once the files
        // are read again.
        QCOMPARE(again->entries(Page::Managers).count(copied), 2);
    }

    void seasonLinesBecomeTheHistorysSeasons() {
        Flow flow;
        // Declared outside the block because the number of lines before the insert is compared
        // with the reopened history.
        int seasons = 0;
        {
            auto w = flow.open();
            w->show(Page::Histories);
            auto* view = w->find<QTreeWidget>("SeasonHistory");
            seasons = view->topLevelItemCount();
            view->setCurrentItem(view->topLevelItem(seasons - 1));
            // setCurrentItem() does not emit itemClicked(), so the signal is sent by hand to make
            // the window treat the line as clicked.
            emit view->itemClicked(view->topLevelItem(seasons - 1), 0);
            const int last = view->topLevelItem(seasons - 1)->text(0).toInt();
            w->click("HistoryInsertAfter");
            QCOMPARE(view->topLevelItemCount(), seasons + 1);
            // The inserted line continues from the one before it: if the last season were 1998,
            // the new one would have to read 1999.
            QCOMPARE(view->currentItem()->text(0), QString::number(last + 1));
            QCOMPARE(QApplication::focusWidget(), w->find<QWidget>("HistorySeasonEdit"));
            w->find<QLineEdit>("HistoryClubEdit")->setText(w->entries(Page::Teams).first());
            w->find<QLineEdit>("HistoryAppsEdit")->setText("12");
            // Takes the edit fields into the season line alone. The apply button further down is
            // the second step, which takes the whole history into the table, and then comes the
            // save.
            w->click("HistoryApplyChanges");
            QCOMPARE(view->currentItem()->text(2), QString("12"));
            w->find<QLineEdit>("HistoryNation")->setText("Portugal");
            w->click("ApplyButtpm");
            QVERIFY2(w->errors().isEmpty(), qPrintable(w->errors()));
            w->save();
        }
        auto again = flow.open();
        again->show(Page::Histories);
        QCOMPARE(again->find<QTreeWidget>("SeasonHistory")->topLevelItemCount(), seasons + 1);
    }

    void thePickerFillsTheNationAndTheListByNarrowsTheList() {
        Flow flow;
        auto w = flow.open();
        w->show(Page::Players);
        // Object names are case-sensitive: the picker's button is OKButton, while the save dialog
        // is answered through OkButton.
        pressInNextDialog("OKButton");
        w->click("PlayerNationButton");
        const QString nation = w->text("PlayerNation");
        // OK is pressed without choosing a team, so the picker returns the entry it starts on,
        // which is the first in its list.
        QCOMPARE(nation, w->form.commands()->teamForm()->list()->model()->index(0, 0).data().toString());
        QCOMPARE(w->form.commands()->teamForm()->windowTitle(), QString("Teamlist"));

        QMenu* popup = w->form.commands()->popup(Page::Players);
        w->form.action("ListByMenu")->trigger();
        // Waits with QTRY_VERIFY, as the popup may not be on the screen by the time trigger()
        // returns.
        QTRY_VERIFY(popup->isVisible());
        QVERIFY(popup->findChild<QAction*>("PlayerListByNation")->isEnabled());
        QVERIFY(!popup->findChild<QAction*>("PlData1")->isEnabled()); // players.db1 is one file
        popup->close();

        pressInNextDialog("OKButton");
        popup->findChild<QAction*>("PlayerListByNation")->trigger();
        const QStringList listed = w->entries(Page::Players);
        QVERIFY(listed.size() < 40);
        // Record numbers run from 1 to count(). Checking each record both ways finds a player
        // missing from the list as well as one who should not be there.
        for (int n = 1; n <= w->tables().PlayerTable.count(); ++n) {
            const auto& p = w->tables().PlayerTable[n];
            // Mirrors the rule of the filter: the stored code page 1252 text is converted and
            // compared with the picked nation without regard to case.
            const bool ofNation =
                QString::fromStdString(gamedata::cp1252ToUtf8(gamedata::textOf(p.PlayerNation)))
                    .compare(nation, Qt::CaseInsensitive) == 0;
            QCOMPARE(w->form.editor().list(Page::Players).positionOfRecord(n) >= 0, ofNation);
        }
        QCOMPARE(w->find<QGroupBox>("PlayerGroup")->title(), QString("Players: %1").arg(listed.size()));

        w->form.commands()->popup(Page::Players)->findChild<QAction*>("ListAllPlayers")->trigger();
        QCOMPARE(w->entries(Page::Players).size(), 40);

        w->form.commands()->popup(Page::Teams)->findChild<QAction*>("ListClubs")->trigger(); // no picker
        // The data set has 30 teams, so fewer entries mean that some of them were left out as
        // national teams.
        QVERIFY(w->entries(Page::Teams).size() < 30);
    }

    void theWizardCreatesAPlayerAndCloses() {
        Flow flow;
        fs::copy_file(TQ_PCWIZARD_DEF, flow.dir / "pcwizard.def");
        // The current folder belongs to the whole process. It is kept here and put back at the
        // end, so that the tests after this one start where they expect to.
        const fs::path before = fs::current_path();
        fs::current_path(flow.dir.path()); // the wizard reads .\pcwizard.def
        {
            auto w = flow.open();
            // Starts on the teams page, so that the later check can see the wizard bring up the
            // players page by itself.
            w->show(Page::Teams);
            PlayerWizardDialog* wizard = w->form.commands()->wizard();
            // Queued before the menu command because the wizard is modal. The steps run in its
            // event loop, and the create button at the end closes it.
            QTimer::singleShot(0, [wizard] {
                QCOMPARE(wizard->pages()->currentIndex(), 0);
                QCOMPARE(wizard->descriptions()->currentRow(), 0);
                wizard->descriptions()->setCurrentRow(17); // Goalkeeper: Safe
                wizard->findChild<QCheckBox*>("Speed")->setChecked(true);
                QTest::mouseClick(wizard->createButton(), Qt::LeftButton);
            });
            w->form.action("WizardMenu")->trigger();
            QVERIFY(!wizard->isVisible());
            QCOMPARE(w->form.currentTablePage(), w->form.page(Page::Players));
            QCOMPARE(w->tables().PlayerTable.count(), 41);
            QCOMPARE(w->list(Page::Players)->currentIndex().data().toString(),
                     QString("lastname, firstname"));
            QCOMPARE(w->find<QComboBox>("PlayerGoalkeeper")->currentIndex(), 2);
            // The new player has no usable name, nation or club yet, and the apply checks these
            // fields. The first entry of the teams list serves as a club that is sure to exist.
            w->find<QLineEdit>("PlayerSecondName")->setText("Keeper");
            w->find<QLineEdit>("PlayerNation")->setText("Portugal");
            w->find<QLineEdit>("PlayerClub")->setText(w->entries(Page::Teams).first());
            w->click("ApplyButtpm");
            QVERIFY2(w->errors().isEmpty(), qPrintable(w->errors()));
            w->save();
        }
        {
            auto again = flow.open();
            // The first name was left empty, so the entry ends in a comma and a space. contains()
            // on a string list compares whole entries, so both characters have to be there.
            QVERIFY(again->entries(Page::Players).contains("Keeper, "));
        }
        fs::current_path(before);
    }

    void theWizardSaysWhenItsTableIsMissing() {
        // A table next to the test program would also be found, and the case of a missing one
        // could not be brought about, so the test is skipped then.
        if (fs::exists(fs::path(QCoreApplication::applicationDirPath().toStdString()) / "pcwizard.def"))
            QSKIP("the test program's folder holds a player type table");
        Flow flow;
        const fs::path before = fs::current_path();
        fs::current_path(flow.dir.path());
        auto w = flow.open();
        PlayerWizardDialog* wizard = w->form.commands()->wizard();
        // Create fails and leaves the dialog open, so the callback has to close it with the second
        // button. Otherwise the trigger() below would not return.
        QTimer::singleShot(0, [wizard] {
            QTest::mouseClick(wizard->createButton(), Qt::LeftButton);
            QVERIFY(wizard->isVisible()); // the dialog stays open
            QTest::mouseClick(wizard->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        });
        w->form.action("WizardMenu")->trigger();
        QCOMPARE(w->messages.last().text, std::string("Error: File PCWIZARD.DEF not found"));
        // The failed attempt must not leave a half-made player behind, so the count is still 40.
        QCOMPARE(w->tables().PlayerTable.count(), 40);
        fs::current_path(before);
    }
};

QTEST_MAIN(EditFlowsTest)
#include "EditFlowsTest.moc"
