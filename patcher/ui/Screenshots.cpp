/*
 * Drives the real forms through a scripted tour and saves a PNG of each. The game folder form
 * comes first, because its loaded signal supplies the data from which the menu window is built,
 * and every later form is reached through that window. Progress goes to standard output, and a
 * picture that fails is remembered while the tour goes on.
 */
#include "patcher/ui/Screenshots.h"

#include "patcher/ui/AboutDialog.h"
#include "patcher/ui/CompetitionsWindow.h"
#include "patcher/ui/GameFolderWindow.h"
#include "patcher/ui/LeagueStructureWindow.h"
#include "patcher/ui/MenuWindow.h"
#include "patcher/ui/MiscellaneousWindow.h"
#include "patcher/ui/SaveOrLoadWindow.h"
#include "patcher/ui/SeasonPatchesWindow.h"
#include "patcher/ui/WcQualificationWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeView>

#include <iostream>
#include <memory>

namespace patcher {

namespace {

// Keeps handling events until the time is up, so that layout, painting and background work can
// finish. A plain sleep would block them.
void settle(int ms = 150) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The form must be shown and settled before it is drawn, or the picture could miss its final
// layout. The name "path" gives tqh16-path.png.
bool grab(QWidget* form, const QDir& dir, const char* name) {
    form->show();
    form->raise();
    settle();
    const QString file = dir.filePath(QString("tqh16-%1.png").arg(name));
    const bool ok = form->grab().save(file);
    std::cout << (ok ? "wrote " : "could not write ") << file.toStdString() << "\n";
    return ok;
}

} // namespace

int takeScreenshots(const QString& dirName, platform::MessageService& messages) {
    QDir dir(dirName);
    if (!dir.exists() && !QDir().mkpath(dirName)) {
        std::cerr << "TQH16: cannot create " << dirName.toStdString() << "\n";
        return 1;
    }
    bool ok = true;
    GameFolderWindow path(messages);
    path.resize(640, 420);
    path.show();
    settle(800); // the folder tree fills in the background
    // &= always evaluates its right side, so an earlier failure does not skip this or a later
    // picture.
    ok &= grab(&path, dir, "path");

    std::unique_ptr<MenuWindow> editor;
    RunBackups backups;
    // Connected before loadIt() runs, since the signal is what creates the editor. The test right
    // after that call relies on the signal arriving while loadIt() is still running.
    QObject::connect(&path, &GameFolderWindow::loaded, &path,
                     [&](const GameLocation& game, const ExeData& data) {
                         editor = std::make_unique<MenuWindow>(game, data, messages, backups);
                     });
    path.loadIt();
    if (!editor) {
        std::cerr << "TQH16: the current folder holds no usable tq2e16.exe\n";
        return 1;
    }
    ok &= grab(editor.get(), dir, "editor");

    // Hides the form afterwards, so that it does not stay open behind the next one.
    auto shoot = [&](QWidget* form, auto open, const char* name) {
        open();
        ok &= grab(form, dir, name);
        form->hide();
    };
    shoot(
        editor->saveOrLoad(), [&] { editor->saveOrLoad()->open(); }, "savegamefrm");
    CompetitionsWindow* competitions = editor->competitions();
    shoot(
        competitions, [&] { competitions->open(); }, "competitionfrm");
    // shoot() has hidden the form, so it is opened again for the steps that need its buttons.
    competitions->open();
    competitions->findChild<QPushButton*>("Command3")->click();
    ok &= grab(competitions, dir, "competitionfrm-league2");
    competitions->findChild<QPushButton*>("Command4")->click();
    // These clicks have to bring up the league form; the visibility test below tells whether they
    // did.
    competitions->findChild<QPushButton*>("Command6")->click();
    LeagueStructureWindow* league = competitions->leagueStructure();
    if (league->isVisible()) {
        // Emits the label's clicked signal by name, which acts like a click without needing the
        // label's class here.
        QMetaObject::invokeMethod(league->findChild<QObject*>("D2T_2"), "clicked");
        ok &= grab(league, dir, "leaguestr");
        league->hide();
    } else {
        ok = false;
    }
    competitions->hide();
    shoot(
        editor->worldCup(), [&] { editor->worldCup()->open(); }, "wcqualfrm");
    shoot(
        editor->patches(), [&] { editor->patches()->open(); }, "patchfrm");
    shoot(
        editor->misc(), [&] { editor->misc()->open(); }, "miscfrm");
    shoot(
        editor->about(), [&] { editor->about()->open(); }, "aboutfrm");
    // 0 only when every picture was written and the league form appeared, otherwise 1.
    return ok ? 0 : 1;
}

} // namespace patcher
