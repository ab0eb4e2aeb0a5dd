/*
 * Loads the clubs of one league from the team file, lets them move between divisions in memory and
 * writes their division codes back. Each matching club gets a slot with its name, code and file
 * position, and the division columns hold slot numbers only, so a move changes a column entry and
 * the slot's code. Call open first, then select and send; save writes the codes but leaves the
 * unsaved mark, which markSaved clears.
 */
#include "patcher/core/LeagueStructure.h"

#include "patcher/core/GameFile.h"

#include "gamedata/DataError.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Detection.h"
#include "gamedata/FileIO.h"
#include "gamedata/TeamFile.h"

#include <algorithm>

namespace patcher {

using gamedata::DataError;

void LeagueStructure::open(const std::filesystem::path& teamFile, const LeagueDivisions& league) {
    const GameFile file(teamFile, kTeamHeaderSize + gamedata::kTeamCapacity * kTeamRecordSize);
    gamedata::TeamFormat format;
    gamedata::classifyTeamFile(gamedata::readFilePrefix(teamFile, 1000), format);
    if (format.recordSize != kTeamRecordSize)
        throw DataError(gamedata::displayName(teamFile) +
                        " is not in the 1024-byte team layout of the 1997-98 edition (its first byte is " +
                        std::to_string(format.TeamFormatMark) + ", not 54).");

    *this = LeagueStructure{};
    // The reset above discards old clubs, selection and unsaved mark. It comes after the layout
    // check, so a file refused there leaves the former state in place.
    divisionCount_ = league.count;
    for (int d = 0; d < kDivisions; ++d)
        codes_[d] = std::string(league.codes[d]);

    const std::uint64_t records =
        gamedata::teamFileRecordCount(file.size(), format, gamedata::displayName(teamFile));
    for (std::uint64_t r = 0; r < records; ++r) {
        // Record 2, for example, starts at 895 + 2 x 1024 = 2943, and its division code stands at
        // 2943 + 978 = 3921.
        const auto record = static_cast<std::uint32_t>(kTeamHeaderSize + kTeamRecordSize * r);
        const std::uint32_t position = record + static_cast<std::uint32_t>(kTeamDivisionOffset);
        const std::string code = file.read(position, 3);
        for (int d = 0; d < divisionCount_; ++d) {
            if (code != codes_[d]) continue;
            // Slots run from 1 to 140, since 0 marks an empty row; the 141st matching club is
            // refused before it could be stored past the array.
            if (nextSlot_ > kMaxSlots)
                throw DataError(gamedata::displayName(teamFile) + " holds more than " +
                                std::to_string(kMaxSlots) + " clubs in the divisions of " +
                                std::string(league.country) + "; the league structure cannot show them.");
            TeamSlot& s = TeamSlots_[nextSlot_];
            s.name =
                shownText(file.read(record + static_cast<std::uint32_t>(kTeamNameOffset), kTeamNameShown));
            s.code = codes_[d];
            s.position = position;
            // A 25th club of a division takes the last row; the club it replaces keeps its code.
            DivisionList_[d][countShown_[d]] = nextSlot_;
            ++found_[d];
            // Used as the next free row while loading and held at 23: the 24th club fills row 23
            // and the count stays there, so a 25th lands on the same row.
            countShown_[d] = std::min(countShown_[d] + 1, kDivisionRows - 1);
            ++nextSlot_;
        }
    }
    // Needed because the loading count stops at 23; counting the filled rows gives 24 for a full
    // column, the number isFull compares with.
    recount();
}

void LeagueStructure::recount() {
    for (int d = 0; d < kDivisions; ++d)
        countShown_[d] = static_cast<int>(
            std::count_if(DivisionList_[d].begin(), DivisionList_[d].end(), [](int e) { return e != 0; }));
}

std::string LeagueStructure::labelText(int division, int row) const {
    const int e = DivisionList_[division][row];
    return e == 0 ? std::string() : TeamSlots_[e].name;
}

bool LeagueStructure::labelVisible(int division, int row) const {
    return division < divisionCount_ && DivisionList_[division][row] != 0;
}

bool LeagueStructure::isSelected(int division, int row) const {
    return selection_ && selection_->first == division && selection_->second == row;
}

// Both divisions must lie below the league's division count. Every refusal comes before the first
// change, so false means the state is untouched.
bool LeagueStructure::send(int from, int to) {
    if (!selection_ || selection_->first != from || from >= divisionCount_ || to >= divisionCount_)
        return false;
    auto& source = DivisionList_[from];
    auto& target = DivisionList_[to];
    const int k = selection_->second;
    if (source[k] == 0) return false;
    const auto freeRow = std::find(target.begin(), target.end(), 0);
    if (freeRow == target.end()) return false;
    *freeRow = source[k];
    // The slot takes the new division's code, which is what save writes; the column entries
    // themselves are not stored in the file.
    TeamSlots_[source[k]].code = codes_[to];
    source[k] = 0;
    // Swapping carries the empty row down to the end and keeps the order of the others: slots 5,
    // 0, 9 become 5, 9, 0. The selected row then holds the club that stood below, so sending again
    // moves that one.
    for (int j = 0; j + 1 < kDivisionRows; ++j)
        if (source[j] == 0) std::swap(source[j], source[j + 1]);
    recount();
    moved_ = true;
    return true;
}

void LeagueStructure::save(const std::filesystem::path& teamFile, gamedata::BackupCopy* backup,
                           gamedata::FileStamps* unchangedSince) const {
    std::vector<ByteWrite> writes;
    // Runs over slots, not columns, so a club that lost its row to a 25th is written too.
    // Positions date from open, so the file must still have its records in the same places.
    for (int s = 1; s < nextSlot_; ++s)
        writes.push_back({TeamSlots_[s].position, TeamSlots_[s].code});
    applyWrites(teamFile, writes, backup, unchangedSince);
}

} // namespace patcher
