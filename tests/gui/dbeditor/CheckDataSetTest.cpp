// Tools > "Check data set" and Options > "Keep .bak copies of original files" in the main window.
#include "GuiHarness.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/ui/CheckDataSetDialog.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/FindingListModel.h"
#include "dbeditor/ui/StartPage.h"
#include "dbeditor/ui/TablePage.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>

using namespace dbeditor;
using namespace guitest;

namespace {

/// The main window with the demo-like data set open.
struct OpenWindow {
    // `form` is a member with an initialiser, so it is already constructed when this body starts.
    // The data set and settings are therefore written after construction but before show() and
    // openFolder.
    OpenWindow() {
        fixtures::writeDataSet(dir / "data", demoLikeDataSet());
        writeSettings(dir / "tq2ed.dat", dir / "data");
        form.show();
        AllKinds all;
        form.openFolder(folderText(dir / "data"), all);
    }
    // `form` is initialised from `dir` and `messages`, so both must be declared before it; they
    // also outlive it on destruction.
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    DatabaseEditorWindow form{messages, dir / "tq2ed.dat"};
};

} // namespace

// The check dialog holds up the code that opens it until it closes. The tests therefore queue what
// is to happen inside the dialog first, then open it, and look at the main window afterwards.
class CheckDataSetTest : public QObject {
    Q_OBJECT

  private slots:
    void aDoubleClickedFindingShowsItsRecordAndField() {
        OpenWindow w;
        DatabaseEditorWindow& form = w.form;
        QAction* check = form.action("CheckDataSetMenu");
        QCOMPARE(check->text(), QString("Check data set"));
        QVERIFY(check->isEnabled());

        // The fixture's players have abilities above their potentials: pick the last such finding.
        const auto findings = form.editor().checkDataSet();
        QVERIFY(!findings.empty());
        int row = -1;
        // There is no break, so `row` ends as the last match. It stays -1 if there is none.
        for (int i = 0; i < static_cast<int>(findings.size()); ++i)
            if (findings[static_cast<std::size_t>(i)].field == "PlayerAbility") row = i;
        // Rejects row 0 as well as -1. With a later row, a dialog that simply took its first
        // finding would not pass.
        QVERIFY(row > 0);
        const Finding wanted = findings[static_cast<std::size_t>(row)];

        // A zero timer fires once the event loop runs again, which here is the dialog's own loop,
        // started by trigger() below.
        QTimer::singleShot(0, [&] {
            auto* dialog = form.checkForm();
            QVERIFY(dialog->isVisible());
            QTableView* list = dialog->list();
            // The model must keep the order of `findings`, because `row` is used as an index into
            // both; column 2 holds the field name.
            QCOMPARE(list->model()->rowCount(), static_cast<int>(findings.size()));
            QCOMPARE(list->model()->index(row, 2).data().toString(), QString("PlayerAbility"));
            QVERIFY(dialog->findChild<QLabel*>("SummaryLabel")
                        ->text()
                        .startsWith(QString::number(findings.size())));
            // A row outside the visible part has no usable rectangle to click, so it is scrolled
            // into view before its position is taken.
            list->scrollTo(list->model()->index(row, 0));
            const QRect cell = list->visualRect(list->model()->index(row, 1));
            // visualRect gives viewport coordinates, so the mouse events go to the viewport and
            // not to the table around it.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        });
        check->trigger();

        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(form.mainFrame()->currentWidget(), static_cast<QWidget*>(form.page(Page::Players)));
        QCOMPARE(form.editor().shownRecord(Page::Players), wanted.record);
        // The window's focus, which it takes back as the dialog closes.
        QVERIFY(form.focusWidget());
        QCOMPARE(form.focusWidget()->objectName(), QString("PlayerAbility"));
        QVERIFY(form.focusWidget()->isVisible());
        QVERIFY(w.messages.empty());
    }

    void closeKeepsThePageAndTheModelPassesTheTester() {
        OpenWindow w;
        DatabaseEditorWindow& form = w.form;
        // Attached before the command runs, so it watches the model while the findings are filled
        // in. In QtTest mode a broken model rule fails the test.
        QAbstractItemModelTester tester(form.checkForm()->list()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Queued before checkCommand, which does not return until the dialog is closed.
        pressInNextDialog("CloseButton");
        form.checkCommand();
        QCOMPARE(form.mainFrame()->currentWidget(), static_cast<QWidget*>(form.startPage()));
        // Closing must leave nothing chosen, so the window has no record to jump to and stays on
        // the start page.
        QVERIFY(!form.checkForm()->chosen());
    }

    // Builds the window by hand and opens no data set, so the option has to work without one.
    void theBackupOptionIsCheckedByDefaultAndToggles() {
        fixtures::TempDir dir;
        writeSettings(dir / "tq2ed.dat", dir / "data");
        fixtures::ScriptedMessages messages;
        DatabaseEditorWindow form(messages, dir / "tq2ed.dat");
        form.show();
        QAction* backups = form.action("BackupsMenu");
        QCOMPARE(backups->text(), QString("Keep .&bak copies of original files")); // as in the other programs
        QVERIFY(backups->isCheckable());
        QVERIFY(backups->isChecked());
        // One trigger must show in three places: the action's check mark, the editor's settings
        // and a tq2ed.ini on disk beside the .dat file.
        backups->trigger();
        QVERIFY(!backups->isChecked());
        QVERIFY(!form.editor().settings().Backups);
        QVERIFY(fs::exists(dir / "tq2ed.ini"));
    }
};

QTEST_MAIN(CheckDataSetTest)
#include "CheckDataSetTest.moc"
