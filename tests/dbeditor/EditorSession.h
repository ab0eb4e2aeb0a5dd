#pragma once
// A database editor run headless on a data set written into a fresh temporary folder.
#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "dbeditor/core/DataEditor.h"
#include "platform/Progress.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dbtest {

namespace fs = std::filesystem;

using TempFolder = fixtures::TempDir;

/// A load dialog that answers as told and remembers what it was offered.
class ScriptedLoadDialog final : public dbeditor::LoadDialog {
  public:
    std::optional<dbeditor::LoadedKinds> answer = dbeditor::LoadedKinds{true, true, true, true};
    std::vector<dbeditor::LoadedKinds> offered;

    std::optional<dbeditor::LoadedKinds> choose(const dbeditor::LoadedKinds& available) override {
        offered.push_back(available);
        return answer;
    }
};

/// Small data sets, one per family of layouts.
inline fixtures::DataSetSpec splitDataSet() {
    fixtures::DataSetSpec s;
    s.players = fixtures::splitPlayerFormat(47, false);
    s.playerCount = 12;
    s.teams = fixtures::teamFormat(346);
    s.teamCount = 30;
    s.managers = fixtures::managerFormat(false);
    s.managerCount = 6;
    s.historyFile = "plhist.bin";
    s.historyCount = 5;
    s.seasons = 4;
    return s;
}

inline fixtures::DataSetSpec singleFileDataSet() { return fixtures::demoLayouts(12, 30, 6, 5, 4); }

using fixtures::folderText;

/// An editor whose settings file lies in its own temporary folder.
struct EditorSession {
    TempFolder home;
    fixtures::ScriptedMessages messages;
    platform::NullProgress progress;
    dbeditor::DataEditor editor{messages, progress};
    ScriptedLoadDialog dialog;

    EditorSession() {
        editor.startUp(home / "tq2ed.dat", folderText(home.path()));
        messages.clear();
    }

    /// Writes a data set into a new subfolder of the session's folder.
    fs::path writeDataSet(const std::string& name, const fixtures::DataSetSpec& spec) {
        const fs::path folder = home / name;
        fixtures::writeDataSet(folder, spec);
        return folder;
    }

    dbeditor::DataEditor::OpenResult open(const fs::path& folder) {
        return editor.openFolder(folderText(folder), dialog);
    }

    /// Opens a data set and forgets the messages of the open.
    void load(const fixtures::DataSetSpec& spec, const std::string& name = "set") {
        const auto result = open(writeDataSet(name, spec));
        if (result != dbeditor::DataEditor::OpenResult::Loaded)
            throw std::runtime_error("the data set did not load: " +
                                     (messages.empty() ? "" : messages.last().text));
        messages.clear();
    }
};

} // namespace dbtest
