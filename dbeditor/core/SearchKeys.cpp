#include "dbeditor/core/SearchKeys.h"

#include <charconv>

namespace dbeditor {

namespace {

template <std::size_t N> void field(std::string& key, const gamedata::Text<N>& text) {
    key.append(text.data(), N);
}

void number(std::string& key, long long value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key.append(digits, end);
}

} // namespace

void appendSearchKey(std::string& key, const gamedata::PlayerRecord& r) {
    field(key, r.PlayerFirstName);
    field(key, r.PlayerSecondName);
    field(key, r.PlayerNation);
    field(key, r.PlayerBirthdate);
    field(key, r.PlayerClub);
    for (long long v : {static_cast<long long>(r.PlayerAge), static_cast<long long>(r.PlayerCaps),
                        static_cast<long long>(r.PlayerGoals), static_cast<long long>(r.PlayerAbility),
                        static_cast<long long>(r.PlayerPotential)})
        number(key, v);
    for (std::uint8_t v :
         {r.PlayerAggression, r.PlayerBigOccasion, r.PlayerReputation, r.PlayerCharacter, r.PlayerConsistency,
          r.PlayerCreativity, r.PlayerDetermination, r.PlayerDirtyness, r.PlayerDribbling, r.PlayerFlair,
          r.PlayerHeading, r.PlayerInfluence, r.PlayerInjProneness, r.PlayerIntelligence, r.PlayerMarking,
          r.PlayerOffTheBall, r.PlayerPace, r.PlayerPassing, r.PlayerPositioning, r.PlayerSetPieces,
          r.PlayerShooting, r.PlayerStamina, r.PlayerStrength, r.PlayerTackling, r.PlayerTechnique})
        number(key, v);
}

void appendSearchKey(std::string& key, const gamedata::TeamRecord& r) {
    field(key, r.TeamShortName[0]);
    field(key, r.TeamLongName[0]);
    field(key, r.TeamNation);
    field(key, r.TeamRegion);
    field(key, r.TeamCity);
    field(key, r.TeamStadium);
    for (long long v : {static_cast<long long>(r.TeamCapacity), static_cast<long long>(r.TeamSeating),
                        static_cast<long long>(r.TeamCash) * 1000, static_cast<long long>(r.TeamXCoord),
                        static_cast<long long>(r.TeamYCoord), static_cast<long long>(r.TeamTCoef),
                        static_cast<long long>(r.TeamDeveloped), static_cast<long long>(r.TeamFollowing),
                        static_cast<long long>(r.TeamStandard), static_cast<long long>(r.TeamBlend)})
        number(key, v);
    field(key, r.TeamFormation);
    field(key, r.TeamStyle);
    field(key, r.TeamHomeCol1);
    field(key, r.TeamHomeCol2);
    field(key, r.TeamAwayCol1);
    field(key, r.TeamAwayCol2);
    field(key, r.TeamDivision);
    field(key, r.TeamLastDiv);
    number(key, r.TeamLastPos);
    number(key, r.TeamLeagueStd);
    number(key, r.TeamTransferSys);
}

void appendSearchKey(std::string& key, const gamedata::ManagerRecord& r) {
    field(key, r.ManagerFirstName);
    field(key, r.ManagerSecondName);
    field(key, r.ManagerNation);
    number(key, r.ManagerYears);
    field(key, r.ManagerFavoured);
    number(key, r.ManagerAbility);
    number(key, r.ManagerReputation);
    field(key, r.ManagerFormation);
    field(key, r.ManagerStyle);
    field(key, r.ManagerManClub);
    field(key, r.ManagerAppClub);
    field(key, r.ManagerManInt);
    field(key, r.ManagerAppInt);
}

void appendSearchKey(std::string& key, const gamedata::HistoryRecord& r) {
    field(key, r.HistoryName);
    field(key, r.HistoryBirthdate);
    field(key, r.HistoryNation);
    for (const auto& season : r.Seasons) {
        field(key, season.Club);
        number(key, season.Appearances);
        number(key, season.Goals);
    }
}

void upperCaseAsciiInPlace(std::string& text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
}

} // namespace dbeditor
