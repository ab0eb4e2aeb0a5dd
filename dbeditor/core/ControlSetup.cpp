/*
 * Derives the look of the record pages from the layout flags of a data set alone; no record is
 * read and no state is kept between calls. Both outcomes of a flag write an entry for the same
 * controls, so applying the setup of a second data set also undoes what the first one had hidden,
 * disabled or renamed.
 */
#include "dbeditor/core/ControlSetup.h"

namespace dbeditor {

namespace {

// Mark 28 counts only with records of 346 bytes; the other four marks count at any record size.
bool carriesTeamDeveloped(const gamedata::TeamFormat& t) {
    return t.TeamFormatMark == 29 || t.TeamFormatMark == 30 || t.TeamFormatMark == 44 ||
           t.TeamFormatMark == 54 || (t.TeamFormatMark == 28 && t.recordSize == 346);
}

// A name is not checked here: a misspelled one just adds an entry that matches no control.
void show(ControlSetup& s, std::initializer_list<const char*> controls, bool visible) {
    for (const char* c : controls)
        s.visible[c] = visible;
}

void enable(ControlSetup& s, std::initializer_list<const char*> controls, bool enabled) {
    for (const char* c : controls)
        s.enabled[c] = enabled;
}

} // namespace

ControlSetup recordPageSetup(const gamedata::DataSetFormat& format) {
    ControlSetup s;
    // Players. The dates, the unique ID and adaptability exist in the single-file form only, whatever the
    // version byte says, so the page follows the form the apply reads.
    const auto& p = format.players;
    const bool single = p.SingleFilePlayers;
    s.captions["AvailabilityLabel"] = single ? "Date Joined" : "Availability";
    s.captions["DataSetLabel"] = single ? "Contract Ends" : "Data Set";
    s.captions["IntelligenceLabel"] = single ? "Adaptability" : "Intelligence";
    s.hints["PlayerIntelligence"] =
        single ? "Player's adaptability (0-20)" : "Intelligence in reading situations etc (0-20)";
    show(s, {"PlayerDateJoined", "PlayerContractEnds", "PlayerUIDLabel", "PlayerUID"}, single);
    // The exact opposite of the line above: with the single-file form PlayerUID is shown and
    // PlayerFileno hidden, otherwise the reverse.
    show(s, {"PlayerUnavailable", "PlayerDataSet", "PlayerfileNoLabel", "PlayerFileno"}, !single);
    // Goes by the version byte, not the form: 47 and 48 enable the reputation, 46 leaves it
    // visible but disabled.
    enable(s, {"PlayerReputation", "PlayerReputationLabel"}, p.PlayerVersion == 47 || p.PlayerVersion == 48);

    // Teams.
    const auto& t = format.teams;
    const bool multi = t.MultilingualTeams;
    // Descriptions and genders need both flags; TeamDescriptions without MultilingualTeams shows
    // neither.
    const bool described = multi && t.TeamDescriptions;
    s.captions["TeamShortNameLabel"] = "Short Name";
    s.captions["TeamLongNameLabel"] = "Long Name";
    show(s,
         {"TeamShortNameList", "TeamLongNameList", "TeamUIDLabel", "TeamUID", "Under21Label", "Under21",
          "BTeamLabel", "BTeam", "EssentialLabel", "Essential", "TransferRecordLabel", "TransferRecord"},
         multi);
    // Without the language lists the two labels stand in their places.
    show(s, {"TeamShortNameLabel", "TeamLongNameLabel"}, !multi);
    show(s, {"TeamTransferSysLabel", "TeamTransferSys"}, !multi);
    show(s, {"DescriptionList", "GenderList", "TeamDescription", "TeamGender"}, described);
    enable(s, {"TeamDeveloped", "TeamDevelopedLabel"}, carriesTeamDeveloped(t));

    // Managers and histories.
    show(s,
         {"ManagerUIDLabel", "ManagerUID", "ManagerJudgmentLabel", "ManagerJudgment", "ManagerBoardConfLabel",
          "ManagerBoardConf"},
         format.managers.ManagerUidForm);
    // Depends on the history layout only, whatever the manager layout says.
    show(s, {"HistoryCapsLabel", "HistoryCaps", "HistoryGoalsLabel", "HistoryGoals"},
         format.histories.CapsHistory);
    return s;
}

} // namespace dbeditor
