#pragma once
// A database editor run headless on a data set written into a fresh temporary folder.
#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "dbeditor/core/DataEditor.h"
#include "gamedata/HistoryFile.h"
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

/// Progress that remembers its labels.
class RecordingProgress final : public platform::Progress {
  public:
    std::vector<std::string> labels;
    int value = 0;
    void setLabel(const std::string& text) override { labels.push_back(text); }
    void setValue(int percent) override { value = percent; }
};

/// Records of our own, in the demo's layouts (players.db1, 1024-byte teams, 248-byte managers,
/// plhist98.bin); a kind left empty is not written. Players are given file number 1.
struct OwnRecords {
    std::vector<gamedata::PlayerRecord> players{};
    std::vector<gamedata::TeamRecord> teams{};
    std::vector<gamedata::ManagerRecord> managers{};
    std::vector<gamedata::HistoryRecord> histories{};

    void write(const fs::path& folder) const {
        fs::create_directories(folder);
        if (!players.empty()) {
            auto numbered = players;
            for (auto& p : numbered)
                p.PlayerFileno = 1;
            fixtures::writeBytes(folder / "players.db1",
                                 fixtures::playerFileBytes(fixtures::singlePlayerFormat(), 1, numbered));
        }
        if (!teams.empty())
            fixtures::writeBytes(folder / "tmdata.db1",
                                 fixtures::teamFileBytes(fixtures::teamFormat(1024), teams));
        if (!managers.empty())
            fixtures::writeBytes(folder / "mgdata.db1",
                                 fixtures::managerFileBytes(fixtures::managerFormat(true), managers));
        if (!histories.empty())
            fixtures::writeBytes(folder / "plhist98.bin", gamedata::encodeHistories(histories, true));
    }
};

/// A player with names and nothing else.
inline gamedata::PlayerRecord namedPlayer(std::string_view first, std::string_view second) {
    gamedata::PlayerRecord p;
    gamedata::setText(p.PlayerFirstName, first);
    gamedata::setText(p.PlayerSecondName, second);
    return p;
}

/// The team picker answered as told; it remembers what it offered.
class ScriptedPicker final : public dbeditor::TeamPickerDialog {
  public:
    std::optional<std::string> answer; ///< 1252 bytes; nullopt stands for Cancel
    std::vector<std::vector<std::string>> offered;

    std::optional<std::string> choose(const std::vector<std::string>& names) override {
        offered.push_back(names);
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

inline fixtures::DataSetSpec singleFileDataSet() {
    return fixtures::demoLayouts(12, 30, 6, 5, 4);
}

using fixtures::folderText;

/// An editor whose settings file lies in its own temporary folder.
struct EditorSession {
    TempFolder home;
    fixtures::ScriptedMessages messages;
    RecordingProgress progress;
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

    /// The continent names of the English edition, so that national teams are told from clubs.
    void useEnglishContinents() {
        dbeditor::Preferences prefs = editor.preferences();
        prefs.setDefaults();
        if (!editor.acceptPreferences(prefs)) throw std::runtime_error("the preferences were refused");
        messages.clear();
    }

    /// Saves every loaded kind and opens the folder again, as a user checks what a save wrote.
    void saveAndReload() {
        const fs::path folder = editor.state().DataFolder;
        if (!editor.save(editor.saveDialogKinds()))
            throw std::runtime_error("the save failed: " + (messages.empty() ? "" : messages.last().text));
        if (open(folder) != dbeditor::DataEditor::OpenResult::Loaded)
            throw std::runtime_error("the data set did not load again");
        messages.clear();
    }

    /// Writes records of our own into a new subfolder and opens it.
    void load(const OwnRecords& records, const std::string& name = "own") {
        const fs::path folder = home / name;
        records.write(folder);
        if (open(folder) != dbeditor::DataEditor::OpenResult::Loaded)
            throw std::runtime_error("the records did not load: " +
                                     (messages.empty() ? "" : messages.last().text));
        messages.clear();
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
