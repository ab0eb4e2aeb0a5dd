// TQ2E's windows as a screen reader, a keyboard and an automation tool meet them: the main window, the about
// box, the search dialog and the four editors with a record on show.
#include "A11yWalker.h"

#include "DemoFolder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "enhanced/ui/AboutDialog.h"
#include "enhanced/ui/HistoryEditorWindow.h"
#include "enhanced/ui/LauncherWindow.h"
#include "enhanced/ui/ManagerEditorWindow.h"
#include "enhanced/ui/PlayerEditorWindow.h"
#include "enhanced/ui/SearchDialog.h"
#include "enhanced/ui/TeamEditorWindow.h"
#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using namespace enhanced;

namespace {

// The name as Qt's accessibility layer reports it. `w` is dereferenced through its interface, so a
// findChild that found nothing must not be passed in.
QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Opens a data file through the launcher, as a user would, and passes on the editor window it
// returns. The path is all that is handed over, so the file picks the editor: players.db1 gives
// the player form, mgdata.db1 the manager form.
QWidget* opened(LauncherWindow& main, const std::filesystem::path& path) {
    return main.openFile(path);
}

} // namespace

// Both tests write a fresh demo folder and start a launcher on it, then reach the editors by
// opening files and not by constructing them, so the windows are looked at with real records
// loaded.
class EnhancedA11y : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { platform::installAccessibleInterfaces(); }

    void everyWindowIsNamedAndInOrder() {
        fixtures::TempDir dir;
        fixtures::writeDemoFolder(dir.path());
        fixtures::ScriptedMessages messages;
        // The settings file is placed in the temporary folder, so a run neither reads nor changes
        // the settings of whoever runs the test.
        LauncherWindow main(messages, nullptr, QString::fromStdString((dir.path() / "tq2e.ini").string()));
        // All cases share this one launcher. The lambdas capture it by reference and run inside
        // problemsOf, so `main` and `dir` must outlive that call.
        const a11ytest::WindowCase windows[] = {
            {"TMainForm",
             [&] {
                 main.show();
                 return &main;
             }},
            {"TAboutBox",
             [&] {
                 main.aboutBox()->show();
                 return main.aboutBox();
             }},
            {"TSearchForm",
             [&] {
                 main.searchForm()->show();
                 return main.searchForm();
             }},
            {"TPlayerForm", [&] { return opened(main, dir.path() / "players.db1"); }},
            {"TTeamForm",
             [&] { return opened(main, dir.path() / fixtures::kEnhancedTeamsFolder / "tmdata.db1"); }},
            {"TMngForm", [&] { return opened(main, dir.path() / "mgdata.db1"); }},
            {"TPHistForm",
             [&] {
                 QWidget* form = opened(main, dir.path() / "plhist98.bin");
                 // The history form needs steps in this order to have a record on show: the name
                 // goes into the search field, the search is run, and only then is the first row
                 // of the list selected.
                 form->findChild<QLineEdit*>("PlName")->setText("Fletcher");
                 main.historyForm()->searchCommand();
                 auto* list = form->findChild<QListView*>("PlayerList");
                 list->setCurrentIndex(list->model()->index(0, 0));
                 return form;
             }},
        };
        const QStringList problems = a11ytest::problemsOf(windows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // Checked after the walk, once every case has used the shared message script.
        QVERIFY(messages.empty());
    }

    // The small buttons carry pictures: their hints name them.
    void pictureButtonsAreNamedByTheirHints() {
        fixtures::TempDir dir;
        fixtures::writeDemoFolder(dir.path());
        fixtures::ScriptedMessages messages;
        LauncherWindow main(messages, nullptr, QString::fromStdString((dir.path() / "tq2e.ini").string()));
        // These names are read from the player window after a real file has been opened, so the
        // hints are those a user would get.
        QWidget* players = opened(main, dir.path() / "players.db1");
        QCOMPARE(name(players->findChild<QToolButton*>("MorePrevPlayer")), QString("Previous 10 player"));
        QCOMPARE(name(players->findChild<QToolButton*>("SavePlayerData")), QString("Save Changes"));
        // UpDown1 is looked up as a plain QWidget, because only its name matters here and not its
        // class.
        QCOMPARE(name(players->findChild<QWidget*>("UpDown1")), QString("Goal Keeper"));
        // The player window is closed before the history file is opened through the same launcher.
        players->close();
        QWidget* history = opened(main, dir.path() / "plhist98.bin");
        QCOMPARE(name(history->findChild<QTreeWidget*>("HistList")), QString("Seasons"));
        QCOMPARE(name(history->findChild<QLineEdit*>("EYear")), QString("Year"));
    }
};

QTEST_MAIN(EnhancedA11y)
#include "enhancedA11yTest.moc"
