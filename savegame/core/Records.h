#pragma once
// The records of a savegame slot's four data files. Strings are raw code page 1252 bytes (any length the
// 16-bit length word allows, zero bytes included); the fixed blocks are kept byte for byte, so a record
// that is not edited is written back exactly as it was read.
#include "savegame/core/FixedBlock.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace savegame {

/// The reference word that stands for no record (a team's nation, manager and B-team, a manager's club and
/// country).
inline constexpr unsigned kNone = 65535;
/// Players a squad list holds.
inline constexpr int kSquadLimit = 32;

/// Offsets in the 360-byte player block.
namespace playerField {
inline constexpr std::size_t Nationality = 8; ///< word: team number of a national team
inline constexpr std::size_t Caps = 10;
inline constexpr std::size_t InternationalGoals = 12;
inline constexpr std::size_t Club = 15;      ///< word: team number
inline constexpr std::size_t BirthDate = 20; ///< day, month, year - 1900
inline constexpr std::size_t Ratings = 23;   ///< three bytes of 2-bit position ratings
inline constexpr std::size_t Ability = 26;
inline constexpr std::size_t Potential = 28;
inline constexpr std::size_t Reputation = 30;
inline constexpr std::size_t Unknown1 = 32;
inline constexpr std::size_t Talent = 34;
inline constexpr std::size_t Unknown2 = 36;
inline constexpr std::size_t Unknown3 = 38;
inline constexpr std::size_t Wages = 72; ///< money
inline constexpr std::size_t JoinDate = 76;
inline constexpr std::size_t ContractExpiry = 79;
/// Flags 82 to 92: win, goal, promotion, domestic trophy, european trophy bonus; big club, relegation,
/// non-promotion, free transfer on expiry, manager job release clause; out of contract.
inline constexpr std::size_t WinBonus = 82;
inline constexpr std::size_t OutOfContract = 92;
inline constexpr std::size_t Value = 126; ///< money
inline constexpr std::size_t TransferStatus = 138;
inline constexpr std::size_t WorkPermit = 140; ///< flag
inline constexpr std::size_t Condition = 197;
inline constexpr std::size_t Injury = 201;
inline constexpr std::size_t PeriodOut = 203; ///< word
inline constexpr std::size_t DomesticBans = 210;
inline constexpr std::size_t DomesticSuspension = 211; ///< day, month, raw year
inline constexpr std::size_t EuropeanBans = 219;
inline constexpr std::size_t InternationalBans = 228;
inline constexpr std::size_t Skills = 234; ///< 24 bytes
inline constexpr int kSkillCount = 24;
inline constexpr std::size_t DomesticStats = 267;
inline constexpr std::size_t EuropeanStats = 276;
inline constexpr std::size_t InternationalStats = 284;
/// Within a statistics row: apps, goals, assists (bytes), rating sum (word), man of the match, yellow,
/// red and (domestic only) dsp (bytes).
namespace stats {
inline constexpr std::size_t Apps = 0, Goals = 1, Assists = 2, RatingSum = 3, ManOfTheMatch = 5, Yellow = 6,
                             Red = 7, Dsp = 8;
}
} // namespace playerField

/// Offsets in the 1466-byte team block.
namespace teamField {
inline constexpr std::size_t Nation = 28;       ///< word, kNone = none
inline constexpr std::size_t NationalTeam = 32; ///< byte, nonzero for a national team
inline constexpr std::size_t Manager = 37;      ///< word, kNone = none
inline constexpr std::size_t HomeShirt = 52, HomeShorts = 54, AwayShirt = 56, AwayShorts = 58; ///< code + 127
inline constexpr std::size_t Popularity = 60;
inline constexpr std::size_t Flexibility = 61;
inline constexpr std::size_t Capacity = 69; ///< 24-bit
inline constexpr std::size_t Seaters = 73;  ///< 24-bit
inline constexpr std::size_t Supporters = 77;
inline constexpr std::size_t BTeam = 81;           ///< word, kNone = none
inline constexpr std::size_t StartingBalance = 91; ///< money
inline constexpr std::size_t Squad = 218;          ///< words, entry k at Squad + 2 (k - 1)
inline constexpr std::size_t SquadCount = 288;
/// Money: incomes (season tickets, gate receipts, TV / prizes, player sales, other), then expenditures
/// stored as positive amounts (player wages, player bonuses, player purchases, other costs).
inline constexpr std::array<std::size_t, 5> Incomes = {471, 479, 495, 503, 511};
inline constexpr std::array<std::size_t, 4> Expenditures = {519, 527, 535, 543};
} // namespace teamField

/// Offsets in the 39-byte manager block.
namespace managerField {
inline constexpr std::size_t Nationality = 8; ///< word
inline constexpr std::size_t Club = 12;       ///< word, kNone = none
inline constexpr std::size_t Country = 14;    ///< word, kNone = none
inline constexpr std::size_t Years = 22;
inline constexpr std::size_t Reputation = 24;
} // namespace managerField

/// Offsets in the 2004-byte match-type block.
namespace ruleField {
inline constexpr std::size_t QualifyBonus = 36, WinBonus = 44, PositionBonus = 52, CupBonus = 60; ///< money
inline constexpr std::size_t SubsNamed = 64, SubsUsed = 65, ForeignersNamed = 66, ForeignersUsed = 67;
} // namespace ruleField

struct TPlayer {
    static constexpr int kStrings = 2;
    static constexpr std::size_t kBlock = 360;
    std::uint16_t number = 0;                  ///< position in the file
    std::array<std::string, kStrings> strings; ///< first name, last name
    FixedBlock<kBlock> block;

    const std::string& firstName() const { return strings[0]; }
    const std::string& lastName() const { return strings[1]; }
    /// first name + " " + last name (code page 1252).
    std::string displayText() const { return strings[0] + " " + strings[1]; }
};

struct TTeam {
    static constexpr int kStrings = 7;
    static constexpr std::size_t kBlock = 1466;
    std::uint16_t number = 0;
    std::array<std::string, kStrings> strings; ///< names 1 to 5, area / region, stadium
    FixedBlock<kBlock> block;

    /// Name 1: the team's display text wherever it is shown or referred to.
    const std::string& displayText() const { return strings[0]; }
    bool nationalTeam() const { return block.byte(teamField::NationalTeam) != 0; }
    /// The stored count byte (may exceed kSquadLimit in a damaged file).
    int squadCount() const { return block.byte(teamField::SquadCount); }
    /// Entry k, 1-based, for k up to 255 (past 32 the entries overlap other fields).
    unsigned squadEntry(int k) const {
        return block.word(teamField::Squad + 2 * static_cast<std::size_t>(k - 1));
    }
    void setSquadEntry(int k, unsigned player) {
        block.setWord(teamField::Squad + 2 * static_cast<std::size_t>(k - 1), player);
    }
    /// The entries the editors show and change: the stored count, at most kSquadLimit.
    int editableSquadCount() const { return squadCount() < kSquadLimit ? squadCount() : kSquadLimit; }
};

struct TManager {
    static constexpr int kStrings = 2;
    static constexpr std::size_t kBlock = 39;
    std::uint16_t number = 0;
    std::array<std::string, kStrings> strings; ///< first name, last name
    FixedBlock<kBlock> block;

    const std::string& firstName() const { return strings[0]; }
    const std::string& lastName() const { return strings[1]; }
    std::string displayText() const { return strings[0] + " " + strings[1]; }
};

struct TRule {
    static constexpr int kStrings = 5;
    static constexpr std::size_t kBlock = 2004;
    /// Position in the file. Kept 16-bit: a file of more than 256 match types is still addressed exactly.
    std::uint16_t number = 0;
    std::array<std::string, kStrings> strings; ///< strings 1 to 5; string 4 is the name
    FixedBlock<kBlock> block;

    const std::string& displayText() const { return strings[3]; }
};

/// Position ratings in the order of the three rating bytes: each a 2-bit field at (byte, bit) of the block.
enum class Position {
    Goalkeeper,
    Sweeper,
    Defender,
    Anchor,
    Midfielder,
    Support,
    Attacker,
    Right,
    Left,
    Centre
};
inline constexpr int kPositionCount = 10;

/// 0, 1 or 2; a stored 3 reads as 2 (the high bit wins).
int rating(const TPlayer& player, Position position);
/// Rebuilds the three rating bytes from zero (bits 4 to 7 of the third byte become 0).
void setRatings(TPlayer& player, const std::array<int, kPositionCount>& ratings);

/// A date of three bytes: day, month, year byte.
struct DateBytes {
    int day = 0, month = 0, year = 0;
};
inline DateBytes dateAt(const FixedBlock<TPlayer::kBlock>& block, std::size_t o) {
    return {block.byte(o), block.byte(o + 1), block.byte(o + 2)};
}

} // namespace savegame
