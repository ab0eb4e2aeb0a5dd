// The largest slot in TQX's windows: searching 40000 players in the player selection window, the core's
// search alone next to the whole window (rows converted, the list model reset and the first rows painted).
#include "SavegameSlot.h"
#include "ScriptedMessages.h"

#include "savegame/core/Selection.h"
#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/PlayerSelectionWindow.h"
#include "savegame/ui/RowListModel.h"
#include "savegame/ui/SavegameExplorerWindow.h"

#include "savegame/core/Savegame.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <QListView>
#include <benchmark/benchmark.h>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Times a search that lists every player of the largest slot, first through the core function,
// then through the selection window with its list repainted. Both use one explorer window, built
// on first use: a slot is written to a folder of this process, the folder is stored in the
// settings, and the window opens slot 1 and its player selection. Building it inside a benchmark
// matters, because widgets need the QApplication that runQtBenchmarks creates.
struct Largest {
    fs::path folder = fs::temp_directory_path() / ("tq-bench-tqx-" + std::to_string(::getpid()));
    fixtures::ScriptedMessages messages;
    std::unique_ptr<savegame::GameFolderSetting> setting;
    std::unique_ptr<savegame::SavegameExplorerWindow> window;

    Largest() {
        fixtures::writeSlotIndex(folder, {"Largest", "", "", "", "", "", ""});
        fixtures::writeSlot(folder, 1, fixtures::makeSlotTables(fixtures::largestSlot()));
        setting = std::make_unique<savegame::GameFolderSetting>(
            QString::fromStdString((folder / "tqx.ini").string()));
        // Stored before the window is built on this setting, so the folder is already known when
        // openCommand runs.
        setting->store(QString::fromStdString(folder.string()));
        window = std::make_unique<savegame::SavegameExplorerWindow>(*setting, messages);
        window->setShowStartForm(false);
        window->show();
        window->openCommand();
        window->openSlot(1);
        window->playerCommand();
        QApplication::processEvents();
    }
    ~Largest() {
        // The window goes first, while the folder, the setting and the messages it was built on
        // still exist.
        window.reset();
        fs::remove_all(folder);
    }
};

Largest& largest() {
    static Largest l;
    return l;
}

void BM_CoreSearchAllPlayers(benchmark::State& state) {
    const savegame::Savegame& game = largest().window->savegame();
    for (auto _ : state)
        benchmark::DoNotOptimize(savegame::searchPlayers(game, "", "", ""));
}

void BM_WindowSearchAllPlayers(benchmark::State& state) {
    savegame::PlayerSelectionWindow* selection = largest().window->playerSelection();
    for (auto _ : state) {
        selection->search();
        // repaint() draws at once, where update() would only queue the painting and leave it out
        // of the timing. A list view draws its rows on the viewport.
        selection->list()->viewport()->repaint();
    }
    // Checked once after the loop, so an incomplete list is reported as an error and not as a
    // quick search.
    if (selection->rows()->rowCount() != 40000) state.SkipWithError("the players were not all listed");
}

} // namespace

BENCHMARK(BM_CoreSearchAllPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSearchAllPlayers)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
