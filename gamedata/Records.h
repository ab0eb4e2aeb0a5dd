#pragma once
#include "gamedata/RecordOrigin.h"
#include "gamedata/Text.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gamedata {

// In-memory records of the database files. Fields are named after the editor's record-page controls.
// Every record starts zeroed: a field that a file form does not carry reads as zero.

struct PlayerRecord {
    std::int32_t PlayerFileno = 0;
    Text<30> PlayerFirstName{};
    Text<35> PlayerSecondName{};
    Text<35> PlayerNation{};
    std::uint8_t PlayerCaps = 0, PlayerGoals = 0;
    Text<35> PlayerClub{};
    Text<13> PlayerBirthdate{};
    std::uint8_t PlayerAge = 0, PlayerUnavailable = 0, PlayerDataSet = 0;
    std::uint8_t PlayerGoalkeeper = 0, PlayerSweeper = 0, PlayerDefender = 0, PlayerAnchor = 0,
                 PlayerMidfielder = 0, PlayerSupport = 0, PlayerAttacker = 0, PLayerRight = 0, PlayerLeft = 0,
                 PlayerCenter = 0;
    std::uint8_t PlayerAbility = 0;
    std::int32_t PlayerPotential = 0;
    std::uint8_t PlayerAggression = 0, PlayerBigOccasion = 0, PlayerReputation = 0;
    std::uint8_t PlayerCharacter = 0, PlayerConsistency = 0, PlayerCreativity = 0, PlayerDetermination = 0,
                 PlayerDirtyness = 0, PlayerDribbling = 0, PlayerFlair = 0, PlayerHeading = 0,
                 PlayerInfluence = 0, PlayerInjProneness = 0;
    std::uint8_t PlayerIntelligence = 0;
    std::uint8_t PlayerMarking = 0, PlayerOffTheBall = 0, PlayerPace = 0, PlayerPassing = 0,
                 PlayerPositioning = 0, PlayerSetPieces = 0, PlayerShooting = 0, PlayerStamina = 0,
                 PlayerStrength = 0, PlayerTackling = 0, PlayerTechnique = 0;
    std::int32_t PlayerUID = 0;
    Text<10> PlayerDateJoined{};
    Text<10> PlayerContractEnds{};
    std::uint8_t PlayerAdaptability = 0;
    /// Bytes of the record that no field interprets (193-214 of a 215-byte split record), kept as read.
    std::array<std::uint8_t, 22> KeptBytes{};
    RecordOrigin Origin;

    bool operator==(const PlayerRecord&) const = default;
};

inline constexpr int kLanguages = 7; // UK, Ita, Ger, Sp, Fre, Por, Dut
inline constexpr int kGenders = 3;   // Ita, Fre, Por

struct TeamRecord {
    std::array<Text<35>, kLanguages> TeamLongName{};
    std::array<Text<35>, kLanguages> TeamShortName{};
    std::int32_t TeamUID = 0;
    std::uint8_t Under21 = 0, BTeam = 0, Essential = 0;
    std::int32_t TransferRecord = 0;
    std::array<Text<35>, kLanguages> TeamDescription{};
    std::array<std::uint8_t, kGenders> TeamGender{};
    Text<35> TeamNation{};
    Text<35> TeamRegion{};
    std::uint8_t TeamDeveloped = 0, TeamXCoord = 0, TeamYCoord = 0, TeamMemberOfEec = 0;
    std::int32_t TeamTCoef = 0;
    Text<35> TeamCity{};
    Text<35> TeamStadium{};
    std::int32_t TeamCapacity = 0, TeamSeating = 0;
    std::uint8_t TeamFollowing = 0, TeamStandard = 0, TeamBlend = 0;
    Text<10> TeamFormation{};
    Text<10> TeamStyle{};
    Text<15> TeamHomeCol1{}, TeamHomeCol2{}, TeamAwayCol1{}, TeamAwayCol2{};
    Text<15> TeamDivision{}, TeamLastDiv{};
    std::uint8_t TeamLastPos = 0;
    std::int32_t TeamCash = 0;
    std::uint8_t TeamLeagueStd = 0, TeamTransferSys = 0;
    /// Trailing bytes of the 356-, 358-, 361- and 371-byte records that no field interprets, kept as read.
    std::array<std::uint8_t, 26> KeptBytes{};
    RecordOrigin Origin;

    bool operator==(const TeamRecord&) const = default;
};

struct ManagerRecord {
    Text<20> ManagerFirstName{};
    Text<35> ManagerSecondName{};
    Text<35> ManagerNation{};
    std::uint8_t ManagerYears = 0;
    Text<35> ManagerFavoured{};
    std::uint16_t ManagerAbility = 0, ManagerReputation = 0;
    Text<10> ManagerFormation{};
    Text<10> ManagerStyle{};
    Text<35> ManagerManClub{};
    Text<10> ManagerAppClub{};
    Text<35> ManagerManInt{};
    Text<10> ManagerAppInt{};
    std::uint8_t ManagerPlayer = 0;
    std::int32_t ManagerUID = 0;
    std::uint8_t ManagerJudgment = 0, ManagerBoardConf = 0;
    RecordOrigin Origin;

    bool operator==(const ManagerRecord&) const = default;
};

struct SeasonEntry {
    std::uint8_t Season = 0;
    Text<35> Club{};
    std::uint8_t Appearances = 0, Goals = 0;

    bool operator==(const SeasonEntry&) const = default;
};

inline constexpr int kMaxSeasons = 70;

struct HistoryRecord {
    Text<70> HistoryName{};
    Text<35> HistoryNation{};
    Text<13> HistoryBirthdate{};
    std::uint8_t HistoryCaps = 0, HistoryGoals = 0;
    /// The seasons in file order; SeasonCount is its size (at most kMaxSeasons).
    std::vector<SeasonEntry> Seasons;
    RecordOrigin Origin;

    int SeasonCount() const { return static_cast<int>(Seasons.size()); }
    bool operator==(const HistoryRecord&) const = default;
};

} // namespace gamedata
