/*
 * Builds a real main window, drives it through its own commands and saves a picture of each window
 * reached. Each editor follows the same course: open its file, check that the expected form came
 * back, picture it and close it before the next. A failed picture or an unusable file clears one
 * shared flag without ending the run, so the later windows are still tried and the exit code tells
 * the outcome.
 */
#include "enhanced/ui/Screenshots.h"

#include "enhanced/ui/AboutDialog.h"
#include "enhanced/ui/HistoryEditorWindow.h"
#include "enhanced/ui/LauncherWindow.h"
#include "enhanced/ui/ManagerEditorWindow.h"
#include "enhanced/ui/PlayerEditorWindow.h"
#include "enhanced/ui/SearchDialog.h"
#include "enhanced/ui/TeamEditorWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTreeWidget>

#include <iostream>

namespace enhanced {

namespace {

// Keeps handling events until the time is up, so that pending layout and paint work is done before
// a picture is taken; a plain sleep would leave it queued.
void settle(int ms = 150) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Uses show(), which returns at once, so even a modal window can be pictured from here. It stays
// visible afterwards, and the caller hides or closes it. The name "team" gives tq2e-team.png.
bool grab(QWidget* window, const QDir& dir, const char* name, int ms = 150) {
    window->show();
    window->raise();
    settle(ms);
    const QString file = dir.filePath(QString("tq2e-%1.png").arg(name));
    const bool ok = window->grab().save(file);
    std::cout << (ok ? "wrote " : "could not write ") << file.toStdString() << "\n";
    return ok;
}

// The result is false in every case, so that a caller can report the file and clear its flag in
// one assignment.
bool missing(const char* file) {
    std::cerr << "TQ2E: the current folder holds no usable " << file << "\n";
    return false;
}

} // namespace

int takeScreenshots(const QString& dirName, platform::MessageService& messages) {
    QDir dir(dirName);
    if (!dir.exists() && !QDir().mkpath(dirName)) {
        std::cerr << "TQ2E: cannot create " << dirName.toStdString() << "\n";
        return 1;
    }
    bool ok = true;
    LauncherWindow main(messages);
    // With &= the picture is taken even when an earlier one failed; && would skip it.
    ok &= grab(&main, dir, "main");

    main.aboutBox()->show();
    ok &= grab(main.aboutBox(), dir, "about");
    main.aboutBox()->hide();

    QFileDialog* open = main.openDialog();
    open->setDirectory(QDir::current());
    open->resize(720, 440);
    // The file dialog fills its list in the background, hence the longer wait.
    ok &= grab(open, dir, "open", 600);
    open->hide();

    if (main.openFile("players.db1") == main.playerForm()) {
        PlayerEditorWindow* players = main.playerForm();
        // The boxes must stay unedited in this run, or settleEdits could stop it with a question.
        players->step(Step::Next10);
        ok &= grab(players, dir, "player-page1");
        players->pages()->setCurrentIndex(1);
        ok &= grab(players, dir, "player-page2");
        players->pages()->setCurrentIndex(0);

        SearchDialog* search = main.searchForm();
        // The dialog is filled and shown directly because ask() would empty the box and then block
        // until someone answered.
        search->findChild<QLineEdit*>("SearchObj")->setText("Laudrup");
        search->adjustSize();
        ok &= grab(search, dir, "search");
        search->hide();
        players->close();
    } else {
        ok = missing("players.db1");
    }
    if (main.openFile(kDemoTeamFile) == main.teamForm()) {
        ok &= grab(main.teamForm(), dir, "team");
        main.teamForm()->close();
    } else {
        ok = missing(kDemoTeamFile);
    }
    if (main.openFile("mgdata.db1") == main.managerForm()) {
        ok &= grab(main.managerForm(), dir, "manager");
        main.managerForm()->close();
    } else {
        ok = missing("mgdata.db1");
    }
    if (main.openFile("plhist98.bin") == main.historyForm()) {
        HistoryEditorWindow* history = main.historyForm();
        history->findChild<QLineEdit*>("PlName")->setText("Laudrup");
        history->searchCommand();
        auto* list = history->findChild<QListView*>("PlayerList");
        list->setCurrentIndex(list->model()->index(0, 0));
        auto* seasons = history->findChild<QTreeWidget*>("HistList");
        // Items count from 0, so this is the second season in the list.
        seasons->setCurrentItem(seasons->topLevelItem(1));
        ok &= grab(history, dir, "history");
        history->close();
    } else {
        ok = missing("plhist98.bin");
    }
    return ok ? 0 : 1;
}

} // namespace enhanced
