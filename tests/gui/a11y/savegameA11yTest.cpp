// TQX's windows as a screen reader, a keyboard and an automation tool meet them: the main window, the
// start, setup and open windows, and every selection window and editor with all their pages.
#include "A11yWalker.h"

#include "SavegameSlot.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "platform/qt/Accessibility.h"
#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/ManagerEditorWindow.h"
#include "savegame/ui/ManagerSelectionWindow.h"
#include "savegame/ui/MatchRulesEditorWindow.h"
#include "savegame/ui/MatchTypeSelectionWindow.h"
#include "savegame/ui/OpenSlotDialog.h"
#include "savegame/ui/OptionsDialog.h"
#include "savegame/ui/PlayerEditorWindow.h"
#include "savegame/ui/PlayerSelectionWindow.h"
#include "savegame/ui/RowListModel.h"
#include "savegame/ui/SavegameExplorerWindow.h"
#include "savegame/ui/TeamEditorWindow.h"
#include "savegame/ui/TeamSelectionWindow.h"
#include "savegame/ui/WelcomeWindow.h"

#include "savegame/core/Savegame.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace savegame;

namespace {

// Reads the accessible name through Qt. `w` must not be null; the last test checks its widgets
// before it calls this.
QString name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

/// A game folder with two slots, slot 1 open in the main window.
struct Tqx {
    // The files and the folder setting are in place before the main window is built from that
    // setting. No slot is opened here: a test that needs records calls openSlot(1) itself.
    Tqx() {
        // Seven slot names, of which only the first two are filled, to match the two slots written
        // next.
        fixtures::writeSlotIndex(dir.path(), {"One", "Two", "", "", "", "", ""});
        fixtures::writeSlot(dir.path(), 1, fixtures::makeSlotTables({60, 40, 20, 6, 12, 5}));
        fixtures::writeSlot(dir.path(), 2, fixtures::makeSlotTables({60, 40, 20, 6, 12, 6}));
        setting =
            std::make_unique<GameFolderSetting>(QString::fromStdString((settings / "tqx.ini").string()));
        // Stored before the main window is constructed, so the window finds the game folder
        // already set.
        setting->store(QString::fromStdString(dir.path().string()));
        main = std::make_unique<SavegameExplorerWindow>(*setting, messages);
        // Must come before show(), so that the start window does not come up by itself; the walk
        // shows it as a case of its own.
        main->setShowStartForm(false);
        main->show();
    }

    fixtures::TempDir dir;
    // A second folder keeps the settings file out of the game folder, which then holds only slot
    // files.
    fixtures::TempDir settings;
    fixtures::ScriptedMessages messages;
    // Declared before `main`, which was given a reference to it, and so destroyed after it.
    std::unique_ptr<GameFolderSetting> setting;
    std::unique_ptr<SavegameExplorerWindow> main;
};

// Shows the form and returns it as a QWidget pointer, so a case can prepare a form and show it in
// one line. `Form` is deduced and must derive from QWidget.
template <class Form> QWidget* shown(Form* form) {
    form->show();
    return form;
}

} // namespace

// Both tests work through the main window: it opens the slot and hands out the selection windows
// and editors, so these share the slot it has open.
class SavegameA11y : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { platform::installAccessibleInterfaces(); }

    // The cases are not independent. The player selection case opens slot 1, and the selection
    // windows and editors after it work on that slot without opening it again, so they must stay
    // behind it.
    void everyWindowIsNamedAndInOrder() {
        Tqx t;
        SavegameExplorerWindow* m = t.main.get();
        const a11ytest::WindowCase windows[] = {
            {"TMainForm", [&] { return shown(m); }},
            {"TStartForm", [&] { return shown(m->startForm()); }},
            {"Tfrm_O_Options",
             [&] {
                 m->setupCommand();
                 return m->optionsForm();
             }},
            {"Tfrm_O_Open",
             [&] {
                 // This comes before any slot is opened, so the walk sees the open window as it is
                 // at the start.
                 m->openCommand();
                 return m->openForm();
             }},
            {"Tfrm_P_Selection",
             [&] {
                 m->openSlot(1);
                 m->playerCommand();
                 // The search runs before the window is returned, so the walk looks at it in the
                 // state after a search. The team and manager cases do the same.
                 m->playerSelection()->search();
                 return m->playerSelection();
             }},
            {"Tfrm_P_Edit",
             [&] {
                 // An editor is given its record before it is shown. The player, manager and rules
                 // editors take index 0, the team editor index 1.
                 m->playerEditor()->prepare(0);
                 return shown(m->playerEditor());
             }},
            {"Tfrm_T_Selection",
             [&] {
                 m->teamCommand();
                 m->teamSelection()->search();
                 return m->teamSelection();
             }},
            {"Tfrm_T_Edit",
             [&] {
                 m->teamEditor()->prepare(1);
                 return shown(m->teamEditor());
             }},
            {"Tfrm_M_Selection",
             [&] {
                 m->managerCommand();
                 m->managerSelection()->search();
                 return m->managerSelection();
             }},
            {"Tfrm_M_Edit",
             [&] {
                 m->managerEditor()->prepare(0);
                 return shown(m->managerEditor());
             }},
            {"Tfrm_R_Selection",
             [&] {
                 // The rules selection is returned straight after its command; it has no search
                 // step as the other three have.
                 m->rulesCommand();
                 return m->rulesSelection();
             }},
            {"Tfrm_R_Edit",
             [&] {
                 m->rulesEditor()->prepare(0);
                 return shown(m->rulesEditor());
             }},
        };
        const QStringList problems = a11ytest::problemsOf(windows);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Controls that share a caption on screen are told apart by their names.
    void namesSayWhatControlsAre() {
        Tqx t;
        SavegameExplorerWindow* m = t.main.get();
        // The slot has to be open before the editors are prepared, since prepare takes an index
        // into its records.
        m->openSlot(1);
        m->teamEditor()->prepare(1);
        m->teamEditor()->show();
        m->playerEditor()->prepare(0);
        m->playerEditor()->show();
        // The widgets are looked up when this array is built, so both editors are prepared and
        // shown first. findChild compares names exactly, case included: "eb_Name3" and "eb_name7"
        // differ in their capital N and must stay so.
        const std::pair<QWidget*, const char*> expected[] = {
            {m->teamEditor()->findChild<QWidget*>("eb_Name3"), "Name 3"},
            {m->teamEditor()->findChild<QWidget*>("eb_name7"), "Stadium name"},
            {m->teamEditor()->findChild<QWidget*>("se_std"), "Stadium capacity"},
            {m->teamEditor()->findChild<QWidget*>("sb_Away2"), "Away shorts colour"},
            {m->playerEditor()->findChild<QWidget*>("gebdat3"), "Date of birth year"},
            {m->playerEditor()->findChild<QWidget*>("SpinEdit40"), "International Apps"},
            {m->playerEditor()->findChild<QWidget*>("rg_anch_2"), "Anchor 2"},
            {static_cast<QWidget*>(m->openForm()->slotButton(3)), "Slot 3"},
        };
        for (const auto& [w, spoken] : expected) {
            // A misspelt object name gives null. This turns it into a plain failure before name()
            // would dereference it.
            QVERIFY(w);
            QCOMPARE_EQ(name(w), QString(spoken));
        }
    }
};

QTEST_MAIN(SavegameA11y)
#include "savegameA11yTest.moc"
