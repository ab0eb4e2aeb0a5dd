// The enhanced editor on the largest files: stepping and showing a record of players.db1 (core and window),
// searching 20000 players from the first record to the last, and opening, searching and saving a plhist98.bin
// of 20000 histories, each next to merely reading (or writing) the same bytes.
#include "Fixtures.h"
#include "ScriptedMessages.h"

#include "enhanced/core/FileAccess.h"
#include "enhanced/core/HistoryEditor.h"
#include "enhanced/core/PlayerEditor.h"
#include "enhanced/core/RecordCursor.h"
#include "enhanced/ui/LauncherWindow.h"
#include "enhanced/ui/OpenDialog.h"
#include "enhanced/ui/PlayerEditorWindow.h"
#include "enhanced/ui/SearchDialog.h"

#include "gamedata/HistoryFile.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <benchmark/benchmark.h>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace enhanced;

namespace {

// Times stepping, searching, opening and saving in the enhanced editor against raw access to the
// same files. One players file and one history file are generated on first use and shared by the
// benchmarks. The raw baselines compute offsets from the record kind's header and record sizes,
// while the others go through the cursor, the history editor or the windows. Saving and replacing
// histories rewrite the shared file, so the order of its records depends on which benchmarks ran
// before.
constexpr std::size_t kPlayers = 20000;
constexpr std::size_t kHistories = 20000;
// Only the last player holds it, so a search reads every record.
constexpr const char* kLastName = "Zzyzxq";

// Members are initialised in declaration order, so folder has to stay ahead of the two paths built
// from it.
struct LargestFiles {
    fs::path folder = fs::temp_directory_path() / ("tq-bench-enhanced-" + std::to_string(::getpid()));
    fs::path players = folder / "players.db1";
    fs::path histories = folder / "plhist98.bin";
    gamedata::Bytes historyBytes;
    LargestFiles() {
        fs::create_directories(folder);
        const auto format = fixtures::singlePlayerFormat();
        auto records = fixtures::makePlayers(kPlayers, format);
        // Set before the file is encoded; the search benchmarks rely on this name being in record
        // 20000.
        gamedata::setText(records.back().PlayerSecondName, kLastName);
        fixtures::writeBytes(players, fixtures::playerFileBytes(format, 1, records));
        // The encoded bytes are kept, so BM_ReplaceHistoryBytes can write the same content without
        // timing the encoding.
        historyBytes = gamedata::encodeHistories(fixtures::makeHistories(kHistories, true), true);
        fixtures::writeBytes(histories, historyBytes);
    }
    ~LargestFiles() { fs::remove_all(folder); }
};

LargestFiles& files() {
    static LargestFiles f;
    return f;
}

const RecordKind& players() {
    return recordKind(EditorKind::Player);
}

void BM_ReadOneRecord(benchmark::State& state) {
    // The first record starts right after the header.
    std::uint64_t at = players().headerSize;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAt(files().players, at, players().recordSize));
        // Moves to the next record and wraps after the last. With a 4-byte header and 100-byte
        // records, for instance, the last record starts at 1999904: from 1999804 that offset is
        // still taken, but from there 2000004 lies beyond it and reading resumes at 4.
        at = at + players().recordSize > players().headerSize + (kPlayers - 1) * players().recordSize
                 ? players().headerSize
                 : at + players().recordSize;
    }
}

void BM_StepAndShowPlayer(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    RecordCursor cursor(players(), messages);
    cursor.open(files().players);
    for (auto _ : state) {
        // On the last record there is no next one, so the cursor goes back to the first before
        // stepping. That round makes two steps and shows the second record.
        if (!cursor.buttons().next) cursor.step(Step::Home);
        cursor.step(Step::Next);
        benchmark::DoNotOptimize(playerForm().show(cursor.record()));
    }
}

void BM_StepAndShowPlayerWindow(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    SearchDialog search;
    // The window works with the dialog and the messages, so both are declared before it and
    // destroyed after it.
    PlayerEditorWindow form(search, messages);
    form.start(files().players);
    // Handles the events left over from opening, so they do not fall into the first timed step.
    QApplication::processEvents();
    for (auto _ : state) {
        if (!form.cursor().buttons().next) form.step(Step::Home);
        form.step(Step::Next);
        // Runs the pending events, so repainting that the step has queued is counted with it.
        QApplication::processEvents();
    }
}

// The floor for a search through the players: the whole record area, header left out, fetched in a
// single read.
void BM_ReadAllPlayers(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(
            readAt(files().players, players().headerSize, kPlayers * players().recordSize));
}

void BM_SearchPlayersFirstToLast(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    RecordCursor cursor(players(), messages);
    cursor.open(files().players);
    for (auto _ : state) {
        // The term is lower case while the stored name starts with a capital, so a hit also
        // depends on case being ignored. Record numbers count from 1, and a match on any record
        // but number 20000 is reported as an error.
        if (!cursor.search("zzyzxq") || cursor.recordNumber() != kPlayers) state.SkipWithError("not found");
    }
}

void BM_SearchPlayersNotFound(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    RecordCursor cursor(players(), messages);
    cursor.open(files().players);
    for (auto _ : state) {
        cursor.search("no such name");
        // Drops whatever the failed search reported, so recorded messages do not pile up over the
        // rounds.
        messages.clear();
    }
}

void BM_ReadHistoryFile(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(gamedata::readFile(files().histories));
}

void BM_OpenHistories(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    HistoryEditor editor(messages);
    for (auto _ : state) {
        if (!editor.open(files().histories)) state.SkipWithError("not opened");
    }
}

void BM_SearchHistories(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    HistoryEditor editor(messages);
    editor.open(files().histories);
    std::size_t found = 0;
    for (auto _ : state)
        found = editor.search("laudrup").size();
    // Shows the number of hits of the last round beside the time, so a search that finds nothing
    // is not mistaken for a fast one.
    state.counters["found"] = static_cast<double>(found);
}

// Writes the generated bytes back whole, which also undoes any reordering left by BM_SaveHistory.
void BM_ReplaceHistoryBytes(benchmark::State& state) {
    for (auto _ : state)
        replaceWhole(files().histories, files().historyBytes);
}

void BM_SaveHistory(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    HistoryEditor editor(messages);
    editor.open(files().histories);
    for (auto _ : state) {
        // The first history, saved unchanged, becomes the last; the file is read again afterwards.
        const auto view = editor.show(1);
        // Each round saves a different history: A B C becomes B C A, and the next round shows and
        // saves B.
        if (!view || !editor.save(*view)) state.SkipWithError("not saved");
    }
}

// What a user waits for once the file is chosen: from Open to the editor on show with its first record
// (players.db1) or its empty search (plhist98.bin), the main window hidden; each open is followed by a
// close, outside the timing.
void BM_OpenFileInItsEditor(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    const fs::path settings = files().folder / "tq2e.ini";
    LauncherWindow program(messages, nullptr, QString::fromStdString(settings.string()));
    program.show();
    QApplication::processEvents();
    // The first argument picks the file: 0 for the players, 1 for the histories.
    const fs::path& file = state.range(0) == 0 ? files().players : files().histories;
    // Lives outside the loop, so a round's launcher is destroyed only when the next one replaces
    // it, while the timer is paused.
    std::unique_ptr<LauncherWindow> fresh;
    for (auto _ : state) {
        LauncherWindow* into = &program;
        // With a second argument of 0 every round uses the same launcher, so only the first round
        // meets an editor window that was never shown.
        if (state.range(1)) {
            // A program just started: its editor windows were never shown.
            state.PauseTiming();
            fresh = std::make_unique<LauncherWindow>(messages, nullptr,
                                                     QString::fromStdString(settings.string()));
            fresh->show();
            QApplication::processEvents();
            into = fresh.get();
            state.ResumeTiming();
        }
        QWidget* editor = into->openFile(file);
        // Part of the measured wait: the editor's queued show and paint events are handled here.
        QApplication::processEvents();
        if (!editor || !editor->isVisible()) state.SkipWithError("not opened");
        state.PauseTiming();
        // Closed while the timer is paused, so the next round starts with no editor open.
        editor->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    fresh.reset();
    state.SetLabel(file.filename().string());
}

// The open dialog from Load to its list of the folder's files.
void BM_OpenDialogListsTheFolder(benchmark::State& state) {
    const QString folder = QString::fromStdString(files().folder.string());
    for (auto _ : state) {
        OpenDialog dialog(nullptr);
        dialog.setDirectory(folder);
        dialog.show();
        // The model is looked up among the dialog's children, because its row count tells when the
        // listing has arrived.
        auto* model = dialog.findChild<QFileSystemModel*>();
        QElapsedTimer waited;
        waited.start();
        // QFileSystemModel reads folders in the background and adds rows through the event loop,
        // so events are handled in slices of up to 5 ms until the two generated files can be
        // listed. After 5 seconds the wait ends anyway, and the round counts with that time.
        while (model->rowCount(model->index(folder)) < 2 && waited.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        dialog.hide();
    }
}

} // namespace

BENCHMARK(BM_OpenFileInItsEditor)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"histories", "firstOpen"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenDialogListsTheFolder)->Unit(benchmark::kMillisecond);
// Microseconds here and for the two stepping benchmarks, since a round handles one or two records
// and not a whole file.
BENCHMARK(BM_ReadOneRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAndShowPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepAndShowPlayerWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadAllPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPlayersFirstToLast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPlayersNotFound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHistoryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHistories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchHistories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceHistoryBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveHistory)->Unit(benchmark::kMillisecond);

// Replaces BENCHMARK_MAIN because a QApplication must exist before the first widget is created.
int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
