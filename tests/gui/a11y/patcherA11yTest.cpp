// TQH16's windows as a screen reader, a keyboard and an automation tool meet them: the folder window, the
// main menu and every form it opens.
#include "A11yWalker.h"

#include "DemoFolder.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "patcher/ui/AboutDialog.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/CompetitionsWindow.h"
#include "patcher/ui/GameFolderWindow.h"
#include "patcher/ui/LeagueStructureWindow.h"
#include "patcher/ui/MenuWindow.h"
#include "patcher/ui/MiscellaneousWindow.h"
#include "patcher/ui/SaveOrLoadWindow.h"
#include "patcher/ui/SeasonPatchesWindow.h"
#include "patcher/ui/WcQualificationWindow.h"
#include "platform/qt/Accessibility.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace patcher;

namespace {

// Asks Qt's accessible interface for the name, as a screen reader does. The widget must exist,
// since the result is dereferenced unchecked.
QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

/// The demo folder chosen in the folder window, and the main menu it opens.
struct Patcher {
    // Goes the way a user does: choose the folder, load it, and let the `loaded` signal bring in
    // the menu. `editor` stays null if that signal is not emitted during loadIt, which is why the
    // first test checks it before use.
    Patcher() {
        fixtures::writeDemoFolder(dir.path());
        path = std::make_unique<GameFolderWindow>(messages);
        // Connected before loadIt, or the signal would pass unheard and no menu would be built.
        // The window is also the context object, so the connection ends with it.
        QObject::connect(path.get(), &GameFolderWindow::loaded, path.get(),
                         [this](const GameLocation& game, const ExeData& data) {
                             editor = std::make_unique<MenuWindow>(game, data, messages, backups);
                         });
        path->setFolder(QString::fromStdString(dir.path().string()));
        path->loadIt();
    }
    // With the default type any widget of that name matches. A narrower type, such as ClickLabel,
    // must match as well as the name, or the result is null.
    template <class T = QWidget> T* child(QWidget* form, const char* name) const {
        return form->findChild<T*>(name);
    }

    // The order counts twice. `backups` is initialised from `dir`, so `dir` comes first; and
    // destruction runs backwards, so the menu goes before the messages and backups it was given.
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    RunBackups backups{QString::fromStdString((dir.path() / "tqh16.ini").string())};
    std::unique_ptr<GameFolderWindow> path;
    std::unique_ptr<MenuWindow> editor;
};

// Runs `open` and hands the form on only if it is now visible. A form that failed to appear gives
// null, so a hidden window is not passed off as one on screen.
QWidget* opened(QWidget* form, const std::function<void()>& open) {
    open();
    return form->isVisible() ? form : nullptr;
}

} // namespace

// Each test starts from its own Patcher, with a fresh demo folder already loaded, so windows
// opened or hidden in one test do not affect the next.
class PatcherA11y : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { platform::installAccessibleInterfaces(); }

    void everyWindowIsNamedAndInOrder() {
        Patcher p;
        // Stops here with a plain failure if loading produced no menu, before `e` is used by the
        // cases.
        QVERIFY(p.editor);
        MenuWindow* e = p.editor.get();
        const a11ytest::WindowCase windows[] = {
            {"Path",
             [&] {
                 p.path->show();
                 return p.path.get();
             }},
            {"Editor",
             [&] {
                 e->show();
                 return e;
             }},
            {"Competitionfrm", [&] { return opened(e->competitions(), [&] { e->competitions()->open(); }); }},
            {"Leaguestr",
             [&] {
                 e->competitions()->open();
                 // The league window is reached by its button on the competitions form, so that
                 // form is opened first. The click has already done the opening, which is why
                 // `opened` gets an empty function and only checks visibility.
                 p.child<QPushButton>(e->competitions(), "Command6")->click();
                 return opened(e->competitions()->leagueStructure(), [] {});
             }},
            {"Wcqualfrm", [&] { return opened(e->worldCup(), [&] { e->worldCup()->open(); }); }},
            {"Patchfrm", [&] { return opened(e->patches(), [&] { e->patches()->open(); }); }},
            {"Miscfrm", [&] { return opened(e->misc(), [&] { e->misc()->open(); }); }},
            {"Savegamefrm", [&] { return opened(e->saveOrLoad(), [&] { e->saveOrLoad()->open(); }); }},
            {"Aboutfrm", [&] { return opened(e->about(), [&] { e->about()->open(); }); }},
        };
        // The forms are opened one after another from the same menu, and the problems of all are
        // collected before the test fails.
        const QStringList problems = a11ytest::problemsOf(windows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The main menu is a column of captions: each is a button that Tab reaches and Enter or Space presses,
    // and that an assistive tool presses by its action.
    void mainMenuFromTheKeyboard() {
        // Takes three captions by three routes: Label3 with Return, Label7 by the accessible press
        // action and Label8 with Space. Each must bring up its own window.
        Patcher p;
        MenuWindow* e = p.editor.get();
        e->show();
        auto* competitions = p.child<ClickLabel>(e, "Label3");
        // focusPolicy is a set of bits, so this asks only that Tab is among the ways in; a policy
        // that adds clicks passes too.
        QVERIFY(competitions->focusPolicy() & Qt::TabFocus);
        QCOMPARE(QAccessible::queryAccessibleInterface(competitions)->role(), QAccessible::Button);
        QCOMPARE(name(competitions), QString("Competition stuff"));
        // keyClick sends the key straight to the label, so it tests the response to the key; that
        // Tab can get there is covered by the focus policy above.
        QTest::keyClick(competitions, Qt::Key_Return);
        QVERIFY(e->competitions()->isVisible());
        e->competitions()->hide();

        auto* about = p.child<ClickLabel>(e, "Label7");
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(about);
        // The route an assistive tool takes: it asks the interface for its actions and runs
        // "press" by name, with no mouse or key event from the test.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(e->about()->isVisible());
        e->about()->hide();
        QTest::keyClick(p.child<ClickLabel>(e, "Label8"), Qt::Key_Space);
        QVERIFY(e->saveOrLoad()->isVisible());
    }

    void namesSayWhatControlsAre() {
        Patcher p;
        p.path->show(); // views are named as they are first shown
        // List and drive controls have no text of their own that says what they hold, so their
        // spoken names are fixed here by object name.
        const std::pair<const char*, const char*> expected[] = {
            {"Dir1", "Folder"}, {"File1", "Game files in the folder"}, {"Drive1", "Drive"}};
        for (const auto& [control, spoken] : expected)
            QCOMPARE(name(p.child(p.path.get(), control)), QString(spoken));
        MenuWindow* e = p.editor.get();
        e->worldCup()->open();
        // Only the ending is compared, which leaves the part before " wins" open.
        QVERIFY(name(p.child(e->worldCup(), "Wins_0")).endsWith(" wins"));
        // The competitions form is not opened in this test, so its button must have its name
        // before the form is first shown.
        QCOMPARE(name(p.child(e->competitions(), "Command4")), QString("Previous league"));
    }
};

QTEST_MAIN(PatcherA11y)
#include "patcherA11yTest.moc"
