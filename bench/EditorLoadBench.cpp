// Opening the largest data set in the database editor: the core alone (tables, sorted lists, first records
// shown in the page states) next to the whole window (list models filled, widgets showing the first records).
#include "Fixtures.h"
#include "LargestDataSet.h"
#include "ScriptedMessages.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/LoadDialog.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"

#include "QtBenchMain.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class AllKinds final : public dbeditor::LoadDialog {
  public:
    std::optional<dbeditor::LoadedKinds> choose(const dbeditor::LoadedKinds& available) override {
        return available;
    }
};

void BM_CoreOpen(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    platform::NullProgress progress;
    dbeditor::DataEditor editor(messages, progress);
    AllKinds dialog;
    for (auto _ : state) {
        if (editor.openFolder(largest().text, dialog) != dbeditor::DataEditor::OpenResult::Loaded)
            state.SkipWithError("the data set did not load");
    }
}

void BM_WindowOpen(benchmark::State& state) {
    fixtures::ScriptedMessages messages;
    const fs::path settings = largest().folder / "bench-tq2ed.dat";
    dbeditor::DatabaseEditorWindow window(messages, settings);
    window.show();
    QApplication::processEvents();
    AllKinds dialog;
    for (auto _ : state) {
        window.openFolder(largest().text, dialog);
        QApplication::processEvents();
    }
    if (window.editor().tables().PlayerTable.count() != 20000)
        state.SkipWithError("the players did not load");
}

} // namespace

BENCHMARK(BM_CoreOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowOpen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return runQtBenchmarks(argc, argv);
}
