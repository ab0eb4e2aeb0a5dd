/*
 * Drives a real main window through its public commands and accessors and saves pictures of its
 * forms on the way. The order follows the program's use: main window, start form and options
 * first, then a slot is opened, and only then come the selections and editors that need its
 * records. Camera keeps one result for the whole run, so a picture that fails does not stop the
 * later ones but still turns the return value into 1.
 */
#include "savegame/ui/Screenshots.h"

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
#include "savegame/ui/SelectionWindow.h"
#include "savegame/ui/TeamEditorWindow.h"
#include "savegame/ui/TeamSelectionWindow.h"
#include "savegame/ui/WelcomeWindow.h"

#include "platform/qt/QtMessageService.h"
#include "savegame/core/Savegame.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <iostream>

namespace savegame {

namespace {

// Runs the event loop for at least ms milliseconds, so that a window just shown is laid out and
// painted before it is grabbed.
void settle(int ms = 150) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class Camera {
  public:
    explicit Camera(QDir dir) : dir_(std::move(dir)) {}

    // The window is left visible; hiding it is up to the caller.
    void shoot(QWidget* window, const QString& name) {
        window->show();
        window->raise();
        settle();
        const QString file = dir_.filePath("tqx-" + name + ".png");
        const bool written = window->grab().save(file);
        std::cout << (written ? "wrote " : "could not write ") << file.toStdString() << "\n";
        ok_ = ok_ && written;
    }

    /// Every page of the window's notebook, as tqx-<name>-<page>.png.
    void shootPages(QWidget* window, QTabWidget* notebook, const QString& name) {
        for (int i = 0; i < notebook->count(); ++i) {
            notebook->setCurrentIndex(i);
            // The page's object name ends the file name: "player" with a page named "Skills" gives
            // tqx-player-skills.png. Pages therefore need distinct names, or a later picture
            // overwrites an earlier one.
            shoot(window, name + "-" + notebook->widget(i)->objectName().toLower());
        }
        notebook->setCurrentIndex(0);
    }

    bool ok() const { return ok_; }

  private:
    QDir dir_;
    bool ok_ = true;
};

/// A search with `filter` in the first box, and the first row chosen.
void searchAndPick(SelectionWindow* window, const QString& filter) {
    // search() returns with the list already filled, so the row count can be read straight after
    // it. With no rows found, nothing is chosen.
    window->prepare();
    window->filterBox(0)->setText(filter);
    window->search();
    if (window->rows()->rowCount() > 0) window->list()->setCurrentIndex(window->rows()->index(0, 0));
}

} // namespace

int takeScreenshots(const QString& dirName, const QString& folder) {
    QDir dir(dirName);
    if (!dir.exists() && !QDir().mkpath(dirName)) {
        std::cerr << "TQX: cannot create " << dirName.toStdString() << "\n";
        return 1;
    }
    // A setting of its own, so that the pictures never change the user's game folder.
    QTemporaryDir scratch;
    // The setting and the message service are declared before the window, which holds references
    // to both, so they outlive it.
    GameFolderSetting setting(scratch.filePath("tqx.ini"));
    // openCommand reads the folder from this setting, so it must be stored before that call. An
    // empty folder stands for the current directory.
    setting.store(
        QDir::toNativeSeparators(folder.isEmpty() ? QDir::currentPath() : QDir(folder).absolutePath()));
    platform::QtMessageService messages("TQX v1.0");
    SavegameExplorerWindow main(setting, messages);
    // Otherwise the start form would open by its timer while the first picture settles.
    main.setShowStartForm(false);
    messages.setParent(&main);
    Camera camera(dir);
    camera.shoot(&main, "main");
    camera.shoot(main.startForm(), "start");
    main.startForm()->hide();

    // This works only because showModal returns while the form is still open; a blocking call
    // would wait here for a user.
    main.setupCommand();
    camera.shoot(main.optionsForm(), "options");
    main.optionsForm()->hide();

    main.openCommand();
    // openCommand returns nothing, so the dialog being visible is the sign that the slots could be
    // listed.
    if (!main.openForm()->isVisible()) {
        std::cerr << "TQX: " << folder.toStdString() << " holds no saved games\n";
        return 1;
    }
    camera.shoot(main.openForm(), "open");
    // Finds the first slot whose button is enabled: with 1 and 2 disabled and 3 enabled, the loop
    // stops at 3.
    int slot = 1;
    while (slot <= OpenSlotDialog::kSlots && !main.openForm()->slotButton(slot)->isEnabled())
        ++slot;
    main.openSlot(slot);
    if (!main.savegame().isOpen()) return 1;
    // A successful openSlot has accepted and so closed the dialog; the camera shows it again with
    // its bars as loading left them.
    camera.shoot(main.openForm(), "open-loaded");
    main.openForm()->hide();
    camera.shoot(&main, "main-open");

    searchAndPick(main.playerSelection(), "a");
    camera.shoot(main.playerSelection(), "player-selection");
    main.playerSelection()->hide();
    // hide() does not pass through done(), so the list still has its rows and the first one
    // supplies the record number. With no rows, record 0 is used.
    main.playerEditor()->prepare(
        main.playerSelection()->rows()->rowCount() > 0
            ? main.playerSelection()
                  ->rows()
                  ->data(main.playerSelection()->rows()->index(0, 0), RowListModel::NumberRole)
                  .toInt()
            : 0);
    camera.shootPages(main.playerEditor(), main.playerEditor()->notebook(), "player");
    main.playerEditor()->hide();

    searchAndPick(main.teamSelection(), "");
    camera.shoot(main.teamSelection(), "team-selection");
    main.teamSelection()->hide();
    // The editor is prepared by number directly, without going through the selection's
    // editRequested.
    main.teamEditor()->prepare(1);
    camera.shootPages(main.teamEditor(), main.teamEditor()->notebook(), "team");
    main.teamEditor()->hide();

    searchAndPick(main.managerSelection(), "");
    camera.shoot(main.managerSelection(), "manager-selection");
    main.managerSelection()->hide();
    main.managerEditor()->prepare(0);
    camera.shoot(main.managerEditor(), "manager-editor");
    main.managerEditor()->hide();

    main.rulesSelection()->prepare();
    main.rulesSelection()->list()->setCurrentIndex(main.rulesSelection()->rows()->index(0, 0));
    camera.shoot(main.rulesSelection(), "rules-selection");
    main.rulesSelection()->hide();
    main.rulesEditor()->prepare(0);
    camera.shoot(main.rulesEditor(), "rules-editor");
    main.rulesEditor()->hide();
    return camera.ok() ? 0 : 1;
}

} // namespace savegame
