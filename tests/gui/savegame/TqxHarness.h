#pragma once
// What TQX's window tests share: a game folder of saved games in a temporary folder, a settings file of
// the test's own naming it, and the main window over both with scripted messages.
#include "SavegameSlot.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/OpenSlotDialog.h"
#include "savegame/ui/SavegameExplorerWindow.h"

#include "savegame/core/Savegame.h"

#include "gamedata/FileIO.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tqxtest {

namespace fs = std::filesystem;

template <class T = QWidget> T* child(QObject* form, const char* name) {
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control %s in %s", name, qPrintable(form->objectName()));
    return w;
}

inline void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

inline QString native(const fs::path& p) {
    return QDir::toNativeSeparators(QString::fromStdString(p.string()));
}

inline gamedata::Bytes bytesOf(const fs::path& p) {
    return gamedata::readFile(p);
}

/// The row of `view` whose text starts with `prefix` (after any blanks), or -1.
inline int rowStartingWith(QAbstractItemView* view, const QString& prefix) {
    QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, 0).data().toString().startsWith(prefix)) return r;
    return -1;
}

/// Selects row `row` of `view` as a click would.
inline void choose(QAbstractItemView* view, int row) {
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
}

/// A game folder with slots 1 (in use), 2 (in use) and 3 (files but no marker), and the main window.
struct Tqx {
    explicit Tqx(const fixtures::SlotSpec& spec = {60, 40, 20, 6, 12, 3}) {
        fixtures::writeSlotIndex(folder.path(), {"First season", "Second", "No marker", "", "", "", ""});
        fixtures::writeSlot(folder.path(), 1, fixtures::makeSlotTables(spec));
        fixtures::SlotSpec other = spec;
        other.seed = spec.seed + 1;
        fixtures::writeSlot(folder.path(), 2, fixtures::makeSlotTables(other));
        fixtures::writeSlot(folder.path(), 3, fixtures::makeSlotTables(other), false);
        setting = std::make_unique<savegame::GameFolderSetting>(
            QString::fromStdString((settingsDir / "tqx.ini").string()));
        setting->store(native(folder.path()));
        main = std::make_unique<savegame::SavegameExplorerWindow>(*setting, messages);
        main->setShowStartForm(false);
        main->show();
    }

    /// File > Open savegame, then slot button N; true when the slot is open and the dialog closed.
    bool openSlot(int slot) {
        main->action("Opensavegame1")->trigger();
        savegame::OpenSlotDialog* open = main->openForm();
        if (!open->isVisible()) return false;
        click(open->slotButton(slot));
        return main->savegame().openSlot() == slot && !open->isVisible();
    }

    fixtures::TempDir folder;
    fixtures::TempDir settingsDir;
    fixtures::ScriptedMessages messages;
    std::unique_ptr<savegame::GameFolderSetting> setting;
    std::unique_ptr<savegame::SavegameExplorerWindow> main;
};

} // namespace tqxtest
