#pragma once
// The savegame explorer's state: the game folder, the open slot with its four tables, and the changed flag,
// with the menu commands that open and save a slot and the question asked on exit.
#include "gamedata/BackupCopy.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"
#include "platform/MessageService.h"
#include "savegame/core/SlotFiles.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace savegame {

/// Message texts of the main window's commands.
inline constexpr const char* kOpenBeforeEdit = "You have to open a savegame before you can edit it...";
inline constexpr const char* kOpenBeforeSave = "You have to open a savegame before you can save it...";
inline constexpr const char* kSaveChangesQuestion = "Do you want to save your changes ?";

class Savegame {
  public:
    /// The game folder for the next open and slot listing: the "TQPath" setting's text (a trailing
    /// separator is not needed). An open slot keeps the files it was loaded from.
    void setGameFolder(const std::filesystem::path& folder) { gameFolder_ = folder; }
    const std::filesystem::path& gameFolder() const { return gameFolder_; }

    /// 1 to 7, or 0 while no slot is open.
    int openSlot() const { return openSlot_; }
    bool isOpen() const { return openSlot_ != 0; }
    /// Set by every editor's Confirm and by sacking a player; cleared by a completed save or open.
    bool changed() const { return changed_; }
    void markChanged() { changed_ = true; }

    SlotTables& tables() { return tables_; }
    const SlotTables& tables() const { return tables_; }
    std::vector<TPlayer>& players() { return tables_.players.records; }
    const std::vector<TPlayer>& players() const { return tables_.players.records; }
    std::vector<TTeam>& teams() { return tables_.teams.records; }
    const std::vector<TTeam>& teams() const { return tables_.teams.records; }
    std::vector<TManager>& managers() { return tables_.managers.records; }
    const std::vector<TManager>& managers() const { return tables_.managers.records; }
    std::vector<TRule>& rules() { return tables_.rules.records; }
    const std::vector<TRule>& rules() const { return tables_.rules.records; }

    /// Records by reference word: nullptr for kNone and for a word at or past the end of the table.
    TPlayer* player(unsigned word) { return word < players().size() ? &players()[word] : nullptr; }
    const TPlayer* player(unsigned word) const {
        return word < players().size() ? &players()[word] : nullptr;
    }
    TTeam* team(unsigned word) { return word < teams().size() ? &teams()[word] : nullptr; }
    const TTeam* team(unsigned word) const { return word < teams().size() ? &teams()[word] : nullptr; }
    TManager* manager(unsigned word) { return word < managers().size() ? &managers()[word] : nullptr; }
    const TManager* manager(unsigned word) const {
        return word < managers().size() ? &managers()[word] : nullptr;
    }

    /// Team-name lookup: the display text (code page 1252) of the team a word names; empty for kNone and
    /// for a word past the end of the teams table (shown as missing, never read outside the table).
    std::string_view teamName(unsigned word) const;

    /// Opens slot N (1-7) of the game folder, all or nothing: gndataN.s16 must exist, and the four files
    /// are found (regardless of letter case), read and checked before anything changes. Then the tables,
    /// the open slot number and the files a save writes are replaced, and the changed flag is cleared.
    /// Throws gamedata::DataError naming the file; the slot open before then stays as it was.
    void open(int slot, const LoadProgress& progress = {});
    /// Reads slot N of `folder` into tables without touching any state (what open() installs).
    static SlotTables load(const std::filesystem::path& folder, int slot, const LoadProgress& progress = {},
                           std::array<std::filesystem::path, kSlotFileCount>* files = nullptr);

    /// The four files' new contents, in save order (players, teams, match types, managers), written to the
    /// files the slot was loaded from, each encoded as it is written from the tables, which must outlive the
    /// returned files. Throws gamedata::DataError before anything is written.
    std::vector<gamedata::PendingFile> encodeSlot() const;
    /// Writes the open slot's four data files, all or none, and clears the changed flag. Before the run first
    /// replaces a file, backups() keeps it as FILE.bak (unless one is there). Nothing else is written
    /// (gamess16.idx and gndataN.s16 are left alone). Throws gamedata::DataError naming the file (or the
    /// backup that could not be made); the changed flag then stays set and every file is as it was.
    void save();
    /// The backups of this run; off until the program turns them on from its option (on by default there),
    /// so that commands with a contract of their own (tqtool savegame resave) write nothing else.
    gamedata::BackupCopy& backups() { return backups_; }

    // Commands of the main window, talking to the user.
    /// The Player, Team and Match Rules menus' test: false after kOpenBeforeEdit when no slot is open.
    bool requireOpenSlot(platform::MessageService& messages) const;
    /// "&Save savegame": kOpenBeforeSave with no slot open; the error naming the file when the save fails.
    /// True when the slot was written.
    bool saveCommand(platform::MessageService& messages);
    /// A slot button of the open dialog: with unsaved changes asks kSaveChangesQuestion first (Yes saves;
    /// a failed save or Cancel opens nothing), then opens the slot. An error names the file, and the slot
    /// open before stays open. True when slot N is now open.
    bool openCommand(int slot, platform::MessageService& messages, const LoadProgress& progress = {});
    /// Closing the main window: with unsaved changes asks kSaveChangesQuestion; Yes saves, No drops them.
    /// False (the window stays open) on Cancel or when the save failed, so that no edit is lost silently.
    bool closeQuery(platform::MessageService& messages);
    /// The question both ask: true when the program may go on (saved, or dropped by No).
    bool settleChanges(platform::MessageService& messages);

    /// What the last open found in the folder and did (an interrupted save finished or undone), a sentence
    /// each.
    const std::vector<std::string>& notices() const { return notices_; }

    /// The files an open slot was loaded from and is saved to, in SlotFile order.
    const std::array<std::filesystem::path, kSlotFileCount>& files() const { return files_; }

  private:
    std::filesystem::path gameFolder_;
    int openSlot_ = 0;
    bool changed_ = false;
    SlotTables tables_;
    std::array<std::filesystem::path, kSlotFileCount> files_;
    gamedata::BackupCopy backups_{false};
    std::vector<std::string> notices_;
    /// The open slot's files as they were read: a save refuses to overwrite another program's change.
    gamedata::FileStamps stamps_;
};

} // namespace savegame
