// The savegame explorer on the largest slot a save holds in practice (40000 players, 3000 teams, 2000
// managers, 256 match types): loading and saving next to reading and writing the same bytes, the selection
// searches, the link check and the JSON dump.
#include "SavegameCommands.h"
#include "SavegameSlot.h"

#include "gamedata/FileIO.h"
#include "savegame/core/LinkCheck.h"
#include "savegame/core/Savegame.h"
#include "savegame/core/Selection.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <unistd.h>

using namespace savegame;
namespace fs = std::filesystem;

namespace {

struct LargestSlot {
    fs::path folder;
    std::vector<fs::path> files;

    LargestSlot() {
        folder = fs::temp_directory_path() / ("tq-slot-bench-" + std::to_string(::getpid()));
        fixtures::writeSlotIndex(folder, {"Largest", "", "", "", "", "", ""});
        fixtures::writeSlot(folder, 1, fixtures::makeSlotTables(fixtures::largestSlot()));
        for (SlotFile f : {SlotFile::Players, SlotFile::Teams, SlotFile::Rules, SlotFile::Managers})
            files.push_back(folder / slotFileName(f, 1));
    }
    ~LargestSlot() { fs::remove_all(folder); }
};

LargestSlot& largest() {
    static LargestSlot l;
    return l;
}

std::int64_t totalBytes() {
    std::int64_t n = 0;
    for (const auto& p : largest().files)
        n += static_cast<std::int64_t>(fs::file_size(p));
    return n;
}

Savegame& opened() {
    static Savegame game = [] {
        Savegame g;
        g.setGameFolder(largest().folder);
        g.open(1);
        return g;
    }();
    return game;
}

void BM_SlotReadBytes(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& p : largest().files)
            benchmark::DoNotOptimize(gamedata::readFile(p));
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SlotLoad(benchmark::State& state) {
    // What a click on a slot button does: every file read and checked, then the tables replaced.
    Savegame game;
    game.setGameFolder(largest().folder);
    for (auto _ : state) {
        game.open(1);
        benchmark::DoNotOptimize(game.players().data());
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SlotWriteBytes(benchmark::State& state) {
    // The same bytes written in place, with no encoding and no safety.
    std::vector<std::pair<fs::path, gamedata::Bytes>> files;
    for (const auto& p : largest().files)
        files.emplace_back(p.string() + ".plain", gamedata::readFile(p));
    for (auto _ : state)
        for (const auto& [path, bytes] : files) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    for (const auto& f : files)
        fs::remove(f.first);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SlotReplaceBytes(benchmark::State& state) {
    // The floor of a safe save: the same bytes through temporary files, flush and rename.
    std::vector<gamedata::PendingFile> files;
    for (const auto& p : largest().files)
        files.push_back({p, gamedata::readFile(p)});
    for (auto _ : state)
        gamedata::replaceFilesAtomically(files.front().target.parent_path(), files);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SlotSave(benchmark::State& state) {
    Savegame& game = opened();
    for (auto _ : state)
        game.save();
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

/// Counts what it is given and keeps none of it: the encoding alone, without a file.
class Discard final : public std::streambuf {
  public:
    std::uint64_t count = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count += static_cast<std::uint64_t>(n);
        return n;
    }
    int_type overflow(int_type c) override {
        count += traits_type::eq_int_type(c, traits_type::eof()) ? 0 : 1;
        return traits_type::not_eof(c);
    }
};

void BM_SlotEncode(benchmark::State& state) {
    Savegame& game = opened();
    for (auto _ : state) {
        Discard sink;
        std::ostream out(&sink);
        for (const auto& file : game.encodeSlot())
            file.produce(out);
        benchmark::DoNotOptimize(sink.count);
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SearchAllPlayers(benchmark::State& state) {
    // Empty filters: every one of the 40000 rows built, converted and sorted, the worst case of a search.
    for (auto _ : state)
        benchmark::DoNotOptimize(searchPlayers(opened(), "", "", ""));
}

void BM_SearchPlayersByName(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(searchPlayers(opened(), "smi", "", ""));
}

void BM_SearchAllTeams(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(searchTeams(opened(), "", ""));
}

void BM_LinkCheck(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(checkLinks(opened().tables()));
}

void BM_DumpPlayersJson(benchmark::State& state) {
    // tqtool savegame dump's own work, load included, into memory instead of a pipe.
    std::int64_t bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        tqtool::savegameDump(largest().folder, 1, "players", out);
        bytes = static_cast<std::int64_t>(out.tellp());
    }
    state.counters["json_MB"] = static_cast<double>(bytes) / 1e6;
}

} // namespace

BENCHMARK(BM_SlotReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotWriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotReplaceBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotEncode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAllPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPlayersByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAllTeams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DumpPlayersJson)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
