// Loading and saving the largest data set, each next to the plain reading or writing of the same bytes.
#include "Fixtures.h"

#include "gamedata/Detection.h"
#include "gamedata/FileIO.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/ManagerFile.h"
#include "gamedata/PlayerFile.h"
#include "gamedata/TeamFile.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

using namespace gamedata;
namespace fs = std::filesystem;

namespace {

// Times loading, encoding and saving one generated data set against plain reads and writes of the
// same files. The set is written on first use into a folder named after the process id, and its
// formats are then detected from those files. Loads turn the files into record tables; saves
// encode the tables and replace the same paths, so every benchmark shares the folder, the formats
// and the path list. Throughput is reported over the combined size of the files.
struct Largest {
    fs::path folder;
    DataSetFormat format;
    std::vector<fs::path> files;

    Largest() {
        folder = fs::temp_directory_path() / ("tq-bench-" + std::to_string(::getpid()));
        fixtures::writeDataSet(folder, fixtures::largestDataSet());
        // Detection looks at the folder, so the files must be written before this point.
        DetectPlayerFiles(folder, format.players);
        DetectTeamFile(folder, format.teams);
        DetectManagerFile(folder, format.managers);
        DetectHistoryFile(folder, format.histories);
        // Listed once, straight after writing, so the ".plain" copies that BM_WriteBytes makes
        // later are not counted or read as part of the set.
        for (const auto& e : fs::directory_iterator(folder))
            files.push_back(e.path());
    }
    ~Largest() { fs::remove_all(folder); }
};

Largest& largest() {
    static Largest l;
    return l;
}

platform::NullProgress progress;

struct Loaded {
    std::vector<PlayerRecord> players;
    std::vector<TeamRecord> teams;
    std::vector<ManagerRecord> managers;
    std::vector<HistoryRecord> histories;
};

Loaded loadAll(const DataSetFormat& f) {
    // The initialisers follow the member order of Loaded, and braces evaluate them left to right.
    return {LoadPlayers(f.players, progress), LoadTeams(f.teams, progress),
            LoadManagers(f.managers, progress), LoadHistories(f.histories, progress)};
}

std::vector<PendingFile> encodeAll(const DataSetFormat& f, const Loaded& d) {
    // Players may span several files, so their encoder supplies the list and the three single
    // files are appended to it.
    auto files = encodePlayers(f.players, d.players, progress);
    files.push_back(encodeTeams(f.teams, d.teams, progress));
    files.push_back(encodeManagers(f.managers, d.managers, progress));
    files.push_back(encodeHistoryFile(f.histories, d.histories, progress));
    return files;
}

// Sizes are read from disk at the time of the call; the benchmarks call this after their loop,
// outside the timing.
std::int64_t totalBytes() {
    std::int64_t n = 0;
    for (const auto& p : largest().files)
        n += static_cast<std::int64_t>(fs::file_size(p));
    return n;
}

void BM_ReadBytes(benchmark::State& state) {
    for (auto _ : state)
        for (const auto& p : largest().files)
            benchmark::DoNotOptimize(readFile(p));
    // Total over all iterations: 10 rounds over a 4 MB set give 40 MB, which the library divides
    // by the elapsed time.
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_LoadDataSet(benchmark::State& state) {
    // The editor's tables live for the whole run, so a load reuses their memory.
    const DataSetFormat& f = largest().format;
    Loaded d;
    for (auto _ : state) {
        LoadPlayers(f.players, progress, d.players);
        LoadTeams(f.teams, progress, d.teams);
        LoadManagers(f.managers, progress, d.managers);
        LoadHistories(f.histories, progress, d.histories);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

// Every round builds new tables and destroys them inside the loop, so allocation and release are
// part of the result.
void BM_LoadDataSetFresh(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(loadAll(largest().format));
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_WriteBytes(benchmark::State& state) {
    // The same bytes, written in place with no encoding and no safety.
    std::vector<std::pair<fs::path, Bytes>> files;
    // The contents are read beforehand, leaving only writing in the loop, and the suffix keeps the
    // set's own files untouched.
    for (const auto& p : largest().files)
        files.emplace_back(p.string() + ".plain", readFile(p));
    for (auto _ : state)
        for (const auto& [path, bytes] : files) {
            // The stream closes at the end of each pass, so opening, truncating and closing are
            // timed as well.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
        }
    for (const auto& f : files)
        fs::remove(f.first);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_ReplaceBytesAtomically(benchmark::State& state) {
    // The floor of a safe save: the same bytes through temporary files, flush and rename.
    std::vector<PendingFile> files;
    for (const auto& p : largest().files)
        files.push_back({p, readFile(p)});
    for (auto _ : state)
        replaceFilesAtomically(largest().folder, files);
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

void BM_SaveDataSet(benchmark::State& state) {
    // Loaded once before the loop; each round then encodes the tables anew and replaces the files.
    const Loaded data = loadAll(largest().format);
    for (auto _ : state)
        replaceFilesAtomically(largest().folder, encodeAll(largest().format, data));
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

// Stops short of replaceFilesAtomically, so comparing it with BM_SaveDataSet shows what the
// replacing adds.
void BM_EncodeDataSet(benchmark::State& state) {
    const Loaded data = loadAll(largest().format);
    for (auto _ : state)
        benchmark::DoNotOptimize(encodeAll(largest().format, data));
    state.SetBytesProcessed(state.iterations() * totalBytes());
}

} // namespace

BENCHMARK(BM_ReadBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataSetFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceBytesAtomically)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDataSet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeDataSet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
