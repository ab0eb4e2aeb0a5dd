#include "JsonRecords.h"

#include "gamedata/Cp1252.h"

namespace tqtool {

using nlohmann::ordered_json;
using namespace gamedata;

namespace {

template <std::size_t N> ordered_json value(const Text<N>& t) { return cp1252ToUtf8(textOf(t)); }
ordered_json value(std::integral auto v) { return static_cast<std::int64_t>(v); }
template <class T, std::size_t N> ordered_json value(const std::array<T, N>& items) {
    ordered_json a = ordered_json::array();
    for (const auto& item : items) a.push_back(value(item));
    return a;
}

} // namespace

#define TQ_JSON(field) j[#field] = value(r.field)

ordered_json toJson(const PlayerRecord& r) {
    ordered_json j;
    TQ_JSON(PlayerFileno); TQ_JSON(PlayerFirstName); TQ_JSON(PlayerSecondName); TQ_JSON(PlayerNation);
    TQ_JSON(PlayerCaps); TQ_JSON(PlayerGoals); TQ_JSON(PlayerClub); TQ_JSON(PlayerBirthdate); TQ_JSON(PlayerAge);
    TQ_JSON(PlayerUnavailable); TQ_JSON(PlayerDataSet); TQ_JSON(PlayerGoalkeeper); TQ_JSON(PlayerSweeper);
    TQ_JSON(PlayerDefender); TQ_JSON(PlayerAnchor); TQ_JSON(PlayerMidfielder); TQ_JSON(PlayerSupport);
    TQ_JSON(PlayerAttacker); TQ_JSON(PLayerRight); TQ_JSON(PlayerLeft); TQ_JSON(PlayerCenter);
    TQ_JSON(PlayerAbility); TQ_JSON(PlayerPotential); TQ_JSON(PlayerAggression); TQ_JSON(PlayerBigOccasion);
    TQ_JSON(PlayerReputation); TQ_JSON(PlayerCharacter); TQ_JSON(PlayerConsistency); TQ_JSON(PlayerCreativity);
    TQ_JSON(PlayerDetermination); TQ_JSON(PlayerDirtyness); TQ_JSON(PlayerDribbling); TQ_JSON(PlayerFlair);
    TQ_JSON(PlayerHeading); TQ_JSON(PlayerInfluence); TQ_JSON(PlayerInjProneness); TQ_JSON(PlayerIntelligence);
    TQ_JSON(PlayerMarking); TQ_JSON(PlayerOffTheBall); TQ_JSON(PlayerPace); TQ_JSON(PlayerPassing);
    TQ_JSON(PlayerPositioning); TQ_JSON(PlayerSetPieces); TQ_JSON(PlayerShooting); TQ_JSON(PlayerStamina);
    TQ_JSON(PlayerStrength); TQ_JSON(PlayerTackling); TQ_JSON(PlayerTechnique); TQ_JSON(PlayerUID);
    TQ_JSON(PlayerDateJoined); TQ_JSON(PlayerContractEnds); TQ_JSON(PlayerAdaptability);
    return j;
}

ordered_json toJson(const TeamRecord& r) {
    ordered_json j;
    TQ_JSON(TeamLongName); TQ_JSON(TeamShortName); TQ_JSON(TeamUID); TQ_JSON(Under21); TQ_JSON(BTeam);
    TQ_JSON(Essential); TQ_JSON(TransferRecord); TQ_JSON(TeamDescription); TQ_JSON(TeamGender);
    TQ_JSON(TeamNation); TQ_JSON(TeamRegion); TQ_JSON(TeamDeveloped); TQ_JSON(TeamXCoord); TQ_JSON(TeamYCoord);
    TQ_JSON(TeamMemberOfEec); TQ_JSON(TeamTCoef); TQ_JSON(TeamCity); TQ_JSON(TeamStadium); TQ_JSON(TeamCapacity);
    TQ_JSON(TeamSeating); TQ_JSON(TeamFollowing); TQ_JSON(TeamStandard); TQ_JSON(TeamBlend); TQ_JSON(TeamFormation);
    TQ_JSON(TeamStyle); TQ_JSON(TeamHomeCol1); TQ_JSON(TeamHomeCol2); TQ_JSON(TeamAwayCol1); TQ_JSON(TeamAwayCol2);
    TQ_JSON(TeamDivision); TQ_JSON(TeamLastDiv); TQ_JSON(TeamLastPos); TQ_JSON(TeamCash); TQ_JSON(TeamLeagueStd);
    TQ_JSON(TeamTransferSys);
    return j;
}

ordered_json toJson(const ManagerRecord& r) {
    ordered_json j;
    TQ_JSON(ManagerFirstName); TQ_JSON(ManagerSecondName); TQ_JSON(ManagerNation); TQ_JSON(ManagerYears);
    TQ_JSON(ManagerFavoured); TQ_JSON(ManagerAbility); TQ_JSON(ManagerReputation); TQ_JSON(ManagerFormation);
    TQ_JSON(ManagerStyle); TQ_JSON(ManagerManClub); TQ_JSON(ManagerAppClub); TQ_JSON(ManagerManInt);
    TQ_JSON(ManagerAppInt); TQ_JSON(ManagerPlayer); TQ_JSON(ManagerUID); TQ_JSON(ManagerJudgment);
    TQ_JSON(ManagerBoardConf);
    return j;
}

ordered_json toJson(const HistoryRecord& r) {
    ordered_json j;
    TQ_JSON(HistoryName); TQ_JSON(HistoryNation); TQ_JSON(HistoryBirthdate); TQ_JSON(HistoryCaps);
    TQ_JSON(HistoryGoals);
    j["SeasonCount"] = r.SeasonCount();
    ordered_json seasons = ordered_json::array();
    for (const SeasonEntry& e : r.Seasons)
        seasons.push_back({{"Season", e.Season}, {"Club", value(e.Club)}, {"Appearances", e.Appearances}, {"Goals", e.Goals}});
    j["Seasons"] = std::move(seasons);
    return j;
}

#undef TQ_JSON

} // namespace tqtool
