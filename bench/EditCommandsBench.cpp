// The database editor's editing commands on the largest data set (20000 players in three files, 2300 teams,
// 1000 managers, 20000 histories): Find and Reset next to the bare walk over the search keys they make,
// change-all over every listed player with its relisting, Delete and Insert; and Find in the whole window.
#include "Fixtures.h"
#include "LargestDataSet.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/LoadDialog.h"
#include "dbeditor/core/SearchKeys.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/EditCommands.h"
#include "platform/MessageService.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <unistd.h>

namespace fs = std::filesystem;
using dbeditor::Page;

namespace {

class AllKinds final : public dbeditor::LoadDialog {
  public:
    std::optional<dbeditor::LoadedKinds> choose(const dbeditor::LoadedKinds& available) override {
        return available;
    }
};

/// Answers every input box with `answer` and every question with Yes/OK; counts the errors.
class Answering final : public platform::MessageService {
  public:
    std::string answer;
    int errors = 0;
    void error(const std::string&) override { ++errors; }
    void information(const std::string&) override {}
    void warning(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return true; }
    bool confirmYesNo(const std::string&) override { return true; }
    bool confirmOkCancel(const std::string&) override { return true; }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override { return answer; }
};

/// An editor holding the largest data set.
struct Editor {
    Answering messages;
    platform::NullProgress progress;
    dbeditor::DataEditor editor{messages, progress};
    Editor() {
        AllKinds all;
        editor.openFolder(largest().text, all);
    }
};

Editor& editor() {
    static Editor e;
    return e;
}

void BM_FindPlayers(benchmark::State& state, const char* text) {
    auto& e = editor();
    for (auto _ : state)
        e.editor.search(Page::Players, text);
    state.counters["listed"] = e.editor.list(Page::Players).size();
    e.editor.resetList(Page::Players);
}
BENCHMARK_CAPTURE(BM_FindPlayers, a_name_SMITH, "SMITH")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlayers, most_players_A, "A")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FindPlayers, nobody, "NOBODY AT ALL")->Unit(benchmark::kMillisecond);

// The floor of a Find: every player's key built, upper-cased and searched, nothing listed.
void BM_SearchKeysOnly(benchmark::State& state) {
    auto& e = editor();
    const auto& players = e.editor.tables().PlayerTable;
    const std::string text = "SMITH";
    const std::boyer_moore_horspool_searcher searcher(text.begin(), text.end());
    std::string key;
    for (auto _ : state) {
        int found = 0;
        for (int n = 1; n <= players.count(); ++n) {
            key.clear();
            dbeditor::appendSearchKey(key, players[n]);
            dbeditor::upperCaseAsciiInPlace(key);
            found += std::search(key.begin(), key.end(), searcher) != key.end();
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SearchKeysOnly)->Unit(benchmark::kMillisecond);

void BM_ResetPlayers(benchmark::State& state) {
    auto& e = editor();
    for (auto _ : state)
        e.editor.resetList(Page::Players);
}
BENCHMARK(BM_ResetPlayers)->Unit(benchmark::kMillisecond);

void BM_FindHistoriesByClub(benchmark::State& state) {
    auto& e = editor();
    for (auto _ : state)
        e.editor.search(Page::Histories, "FC LISBOA");
    state.counters["listed"] = e.editor.list(Page::Histories).size();
    e.editor.resetList(Page::Histories);
}
BENCHMARK(BM_FindHistoriesByClub)->Unit(benchmark::kMillisecond);

// A text attribute, so that no range question stops it: all 20000 players, then relisted by a Reset.
void BM_ChangeAllPlayers(benchmark::State& state) {
    auto& e = editor();
    e.editor.resetList(Page::Players);
    int i = 0;
    for (auto _ : state) {
        e.messages.answer = i++ % 2 ? "Portugal" : "Spain";
        e.editor.changeAll(Page::Players, "Nation");
    }
    if (e.messages.errors) state.SkipWithError("the change-all reported an error");
}
BENCHMARK(BM_ChangeAllPlayers)->Unit(benchmark::kMillisecond);

// Delete of a player from the middle of the list, then Insert (a copy of the shown player), so the table
// stays at its capacity between rounds; each timed on its own.
void BM_DeletePlayer(benchmark::State& state) {
    auto& e = editor();
    e.editor.resetList(Page::Players);
    for (auto _ : state) {
        e.editor.selectEntry(Page::Players, e.editor.list(Page::Players).size() / 2);
        e.editor.deleteRecord(Page::Players);
        state.PauseTiming();
        e.editor.insertRecord(Page::Players);
        state.ResumeTiming();
    }
    if (e.editor.tables().PlayerTable.count() != 20000) state.SkipWithError("the table lost players");
}
BENCHMARK(BM_DeletePlayer)->Unit(benchmark::kMillisecond);

void BM_InsertPlayer(benchmark::State& state) {
    auto& e = editor();
    e.editor.resetList(Page::Players);
    for (auto _ : state) {
        state.PauseTiming();
        e.editor.selectEntry(Page::Players, e.editor.list(Page::Players).size() / 2);
        e.editor.deleteRecord(Page::Players);
        state.ResumeTiming();
        e.editor.insertRecord(Page::Players);
    }
    if (e.editor.tables().PlayerTable.count() != 20000) state.SkipWithError("the table lost players");
}
BENCHMARK(BM_InsertPlayer)->Unit(benchmark::kMillisecond);

// Find in the window: the core's search, then the list view told once that its model changed.
void BM_WindowFindPlayers(benchmark::State& state) {
    Answering messages;
    const fs::path settings = largest().folder / "bench-tq2ed.dat";
    dbeditor::DatabaseEditorWindow window(messages, settings);
    window.show();
    QApplication::processEvents();
    AllKinds all;
    window.openFolder(largest().text, all);
    window.action("PlayersMenu")->trigger();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : state) {
        messages.answer = i++ % 2 ? "SMITH" : "GARC";
        window.commands()->find();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowFindPlayers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
