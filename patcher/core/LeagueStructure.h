#pragma once
// The league-structure form's state: the clubs of one league's divisions read from tmdata.db1 (1024-byte
// records), their places in four columns of 24, the moves between neighbouring divisions and the save.
#include "gamedata/BackupCopy.h"
#include "gamedata/FileStamps.h"
#include "patcher/core/Competitions.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace patcher {

inline constexpr int kMaxSlots = 140;
inline constexpr int kDivisionRows = 24;
inline constexpr int kDivisions = 4;

// tmdata.db1 in the 1024-byte layout: records after an 895-byte header.
inline constexpr std::uint64_t kTeamHeaderSize = 895;
inline constexpr std::uint64_t kTeamRecordSize = 1024;
inline constexpr std::uint64_t kTeamNameOffset = 4; ///< TeamLongName of language 0
inline constexpr std::size_t kTeamNameShown = 31;
inline constexpr std::uint64_t kTeamDivisionOffset = 978; ///< TeamDivision; its first 3 bytes are the code

struct TeamSlot {
    std::string name;           ///< raw 1252 bytes, at most 31
    std::string code;           ///< 3 letters
    std::uint32_t position = 0; ///< offset of the record's TeamDivision in the file
};

class LeagueStructure {
  public:
    /// Reads the clubs of the league's divisions. Throws gamedata::DataError when the file is missing, is
    /// not in the 1024-byte layout, ends in a partial record (refused as every reader of the file refuses
    /// it), or holds more than 140 clubs in these divisions.
    void open(const std::filesystem::path& teamFile, const LeagueDivisions& league);

    int DivisionCount() const { return divisionCount_; }
    /// Slot number at a division's row (division and row from 0), 0 for none.
    int entry(int division, int row) const { return DivisionList_[division][row]; }
    const TeamSlot& slot(int number) const { return TeamSlots_[number]; }
    int slotsUsed() const { return nextSlot_ - 1; }
    /// The number of clubs a column shows.
    int DivisionCountShown(int division) const { return countShown_[division]; }
    /// The clubs of a division found in the file; more than a column shows when it exceeds 24.
    int clubsFound(int division) const { return found_[division]; }
    /// A column of 24 clubs takes no more.
    bool isFull(int division) const { return countShown_[division] == kDivisionRows; }
    /// A club was moved since the file was read or saved.
    bool hasUnsavedMoves() const { return moved_; }
    /// The name a label shows, empty for an empty row.
    std::string labelText(int division, int row) const;
    bool labelVisible(int division, int row) const;

    /// Clicking a label: it becomes the one selection.
    void select(int division, int row) { selection_ = {{division, row}}; }
    std::optional<std::pair<int, int>> selection() const { return selection_; }
    bool isSelected(int division, int row) const;

    /// Moves the selected club of division `from` to the first free row of division `to`, closes the gap
    /// and keeps the selection on the same row. False when nothing moved (no club selected in `from`,
    /// or `to` is full).
    bool send(int from, int to);

    /// "Save it!": writes every loaded club's code (moved or not) at its position. Checks the file first;
    /// throws gamedata::DataError without writing anything when it cannot. `backup`: as for applyWrites.
    void save(const std::filesystem::path& teamFile, gamedata::BackupCopy* backup = nullptr,
              gamedata::FileStamps* unchangedSince = nullptr) const;
    /// After a save: the moves are in the file.
    void markSaved() { moved_ = false; }

  private:
    void recount();

    int divisionCount_ = 2;
    std::array<std::string, kDivisions> codes_;
    std::array<TeamSlot, kMaxSlots + 1> TeamSlots_{};
    int nextSlot_ = 1;
    std::array<std::array<int, kDivisionRows>, kDivisions> DivisionList_{};
    std::array<int, kDivisions> countShown_{};
    std::array<int, kDivisions> found_{};
    bool moved_ = false;
    std::optional<std::pair<int, int>> selection_;
};

} // namespace patcher
