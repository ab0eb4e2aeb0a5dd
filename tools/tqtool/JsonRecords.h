/*
 * Lists the fields of each record type as calls to a visitor, and the record's type picks the
 * list. JsonArrayWriter makes its key table by visiting a default record and then steps through
 * that table while visiting the real one, so an overload must make the same calls in the same
 * order whatever the record holds. toJson follows the same lists to build a document instead of a
 * stream.
 */
#pragma once
#include "gamedata/Records.h"

#include <nlohmann/json.hpp>

namespace tqtool {

// The fields of each record in the order tqtool prints them; the visitor gets the key and the member.
// One list serves the streamed dump and the JSON documents alike, so the two cannot drift apart.
#define TQ_VISIT(field) v(#field, r.field)

// The macro relies on the parameter names r and v: TQ_VISIT(PlayerCaps) becomes v("PlayerCaps",
// r.PlayerCaps). The key is the member's own spelling, so renaming a member changes the output.
// playerColumns in RecordColumns.cpp repeats this order by hand, so a new field belongs in both.
template <class Visit> void visitFields(const gamedata::PlayerRecord& r, Visit&& v) {
    TQ_VISIT(PlayerFileno);
    TQ_VISIT(PlayerFirstName);
    TQ_VISIT(PlayerSecondName);
    TQ_VISIT(PlayerNation);
    TQ_VISIT(PlayerCaps);
    TQ_VISIT(PlayerGoals);
    TQ_VISIT(PlayerClub);
    TQ_VISIT(PlayerBirthdate);
    TQ_VISIT(PlayerAge);
    TQ_VISIT(PlayerUnavailable);
    TQ_VISIT(PlayerDataSet);
    TQ_VISIT(PlayerGoalkeeper);
    TQ_VISIT(PlayerSweeper);
    TQ_VISIT(PlayerDefender);
    TQ_VISIT(PlayerAnchor);
    TQ_VISIT(PlayerMidfielder);
    TQ_VISIT(PlayerSupport);
    TQ_VISIT(PlayerAttacker);
    // The capital L is part of the member's name and so of the key in the JSON.
    TQ_VISIT(PLayerRight);
    TQ_VISIT(PlayerLeft);
    TQ_VISIT(PlayerCenter);
    TQ_VISIT(PlayerAbility);
    TQ_VISIT(PlayerPotential);
    TQ_VISIT(PlayerAggression);
    TQ_VISIT(PlayerBigOccasion);
    TQ_VISIT(PlayerReputation);
    TQ_VISIT(PlayerCharacter);
    TQ_VISIT(PlayerConsistency);
    TQ_VISIT(PlayerCreativity);
    TQ_VISIT(PlayerDetermination);
    TQ_VISIT(PlayerDirtyness);
    TQ_VISIT(PlayerDribbling);
    TQ_VISIT(PlayerFlair);
    TQ_VISIT(PlayerHeading);
    TQ_VISIT(PlayerInfluence);
    TQ_VISIT(PlayerInjProneness);
    TQ_VISIT(PlayerIntelligence);
    TQ_VISIT(PlayerMarking);
    TQ_VISIT(PlayerOffTheBall);
    TQ_VISIT(PlayerPace);
    TQ_VISIT(PlayerPassing);
    TQ_VISIT(PlayerPositioning);
    TQ_VISIT(PlayerSetPieces);
    TQ_VISIT(PlayerShooting);
    TQ_VISIT(PlayerStamina);
    TQ_VISIT(PlayerStrength);
    TQ_VISIT(PlayerTackling);
    TQ_VISIT(PlayerTechnique);
    TQ_VISIT(PlayerUID);
    TQ_VISIT(PlayerDateJoined);
    TQ_VISIT(PlayerContractEnds);
    TQ_VISIT(PlayerAdaptability);
}

// A member that is an array is passed whole and becomes a JSON list, where teamColumns makes one
// column an item instead.
template <class Visit> void visitFields(const gamedata::TeamRecord& r, Visit&& v) {
    TQ_VISIT(TeamLongName);
    TQ_VISIT(TeamShortName);
    TQ_VISIT(TeamUID);
    TQ_VISIT(Under21);
    TQ_VISIT(BTeam);
    TQ_VISIT(Essential);
    TQ_VISIT(TransferRecord);
    TQ_VISIT(TeamDescription);
    TQ_VISIT(TeamGender);
    TQ_VISIT(TeamNation);
    TQ_VISIT(TeamRegion);
    TQ_VISIT(TeamDeveloped);
    TQ_VISIT(TeamXCoord);
    TQ_VISIT(TeamYCoord);
    TQ_VISIT(TeamMemberOfEec);
    TQ_VISIT(TeamTCoef);
    TQ_VISIT(TeamCity);
    TQ_VISIT(TeamStadium);
    TQ_VISIT(TeamCapacity);
    TQ_VISIT(TeamSeating);
    TQ_VISIT(TeamFollowing);
    TQ_VISIT(TeamStandard);
    TQ_VISIT(TeamBlend);
    TQ_VISIT(TeamFormation);
    TQ_VISIT(TeamStyle);
    TQ_VISIT(TeamHomeCol1);
    TQ_VISIT(TeamHomeCol2);
    TQ_VISIT(TeamAwayCol1);
    TQ_VISIT(TeamAwayCol2);
    TQ_VISIT(TeamDivision);
    TQ_VISIT(TeamLastDiv);
    TQ_VISIT(TeamLastPos);
    TQ_VISIT(TeamCash);
    TQ_VISIT(TeamLeagueStd);
    TQ_VISIT(TeamTransferSys);
}

// managerColumns names the same fields in the same order.
template <class Visit> void visitFields(const gamedata::ManagerRecord& r, Visit&& v) {
    TQ_VISIT(ManagerFirstName);
    TQ_VISIT(ManagerSecondName);
    TQ_VISIT(ManagerNation);
    TQ_VISIT(ManagerYears);
    TQ_VISIT(ManagerFavoured);
    TQ_VISIT(ManagerAbility);
    TQ_VISIT(ManagerReputation);
    TQ_VISIT(ManagerFormation);
    TQ_VISIT(ManagerStyle);
    TQ_VISIT(ManagerManClub);
    TQ_VISIT(ManagerAppClub);
    TQ_VISIT(ManagerManInt);
    TQ_VISIT(ManagerAppInt);
    TQ_VISIT(ManagerPlayer);
    TQ_VISIT(ManagerUID);
    TQ_VISIT(ManagerJudgment);
    TQ_VISIT(ManagerBoardConf);
}

/// A history's seasons go to the visitor as the whole list (key "Seasons"), after their count.
template <class Visit> void visitFields(const gamedata::HistoryRecord& r, Visit&& v) {
    TQ_VISIT(HistoryName);
    TQ_VISIT(HistoryNation);
    TQ_VISIT(HistoryBirthdate);
    TQ_VISIT(HistoryCaps);
    TQ_VISIT(HistoryGoals);
    // The count comes from a method and not a member, so the key is spelled out here instead of
    // taken from the macro.
    v("SeasonCount", r.SeasonCount());
    v("Seasons", r.Seasons);
}

// Reached through the Seasons list of a history: both JSON writers call their object function for
// each entry, which comes back to this overload one level deeper.
template <class Visit> void visitFields(const gamedata::SeasonEntry& r, Visit&& v) {
    TQ_VISIT(Season);
    TQ_VISIT(Club);
    TQ_VISIT(Appearances);
    TQ_VISIT(Goals);
}

#undef TQ_VISIT

// Each record as a JSON object keyed by its field names; texts are the bytes up to the first zero, as UTF-8.
nlohmann::ordered_json toJson(const gamedata::PlayerRecord& r);
nlohmann::ordered_json toJson(const gamedata::TeamRecord& r);
nlohmann::ordered_json toJson(const gamedata::ManagerRecord& r);
nlohmann::ordered_json toJson(const gamedata::HistoryRecord& r);

} // namespace tqtool
