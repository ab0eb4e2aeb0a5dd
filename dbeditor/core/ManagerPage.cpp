/*
 * Moves a manager between its record and the Managers page. SetManagerInfo writes the fields into
 * the page map, and ManagerApply reads the same controls back into a new record. The apply runs in
 * a fixed order: trim, check that the texts can be stored, convert and range-check, then look up
 * team names. The two directions are tied only by the control names, so a name changed in one must
 * change in the other.
 */
#include "dbeditor/core/ManagerPage.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/PageReader.h"
#include "dbeditor/core/PageWriter.h"

namespace dbeditor {

using gamedata::ManagerRecord;

// The names stay 1252 bytes here, while the page gets UTF-8. The comma and blank are added even
// when a name is empty, so a manager without a first name is listed as "Smith, ".
std::string managerListText(const ManagerRecord& r) {
    return std::string(gamedata::textOf(r.ManagerSecondName)) + ", " +
           std::string(gamedata::textOf(r.ManagerFirstName));
}

void SetManagerInfo(PageState& page, const ManagerRecord& r) {
    PageWriter w(page);
    w.text("ManagerFirstName", r.ManagerFirstName);
    w.text("ManagerSecondName", r.ManagerSecondName);
    w.text("ManagerNation", r.ManagerNation);
    w.number("ManagerYears", r.ManagerYears);
    w.number("ManagerAbility", r.ManagerAbility);
    w.number("ManagerReputation", r.ManagerReputation);
    // The unique ID, judgment and board confidence are shown for every format, but ManagerApply
    // reads them back only with ManagerUidForm.
    w.number("ManagerUID", r.ManagerUID);
    w.number("ManagerJudgment", r.ManagerJudgment);
    w.number("ManagerBoardConf", r.ManagerBoardConf);
    w.text("ManagerFormation", r.ManagerFormation);
    w.text("ManagerStyle", r.ManagerStyle);
    w.text("ManagerFavoured", r.ManagerFavoured);
    w.text("ManagerManClub", r.ManagerManClub);
    w.text("ManagerAppClub", r.ManagerAppClub);
    w.text("ManagerManInt", r.ManagerManInt);
    w.text("ManagerAppInt", r.ManagerAppInt);
    // A byte of 2 or more has no item and is shown as "-1". ManagerApply then leaves the byte
    // alone, so a 5 survives being shown and applied.
    w.choice("ManagerPlayer", r.ManagerPlayer, 2);
}

// The record is returned only after the last check, and current is never changed, so a stopped
// apply stores nothing. The trimmed texts do stay in page.
std::optional<ManagerRecord> ManagerApply(PageState& page, const ManagerRecord& current,
                                          const gamedata::ManagerFormat& format,
                                          const ApplyContext& context) {
    PageReader in(page, context.messages);
    try {
        in.trim({"ManagerFirstName", "ManagerSecondName", "ManagerNation", "ManagerFormation", "ManagerStyle",
                 "ManagerFavoured", "ManagerManClub", "ManagerAppClub", "ManagerManInt", "ManagerAppInt"});
        if (format.ManagerUidForm) in.trim({"ManagerUID", "ManagerJudgment", "ManagerBoardConf"});
        in.requireStorable({{"ManagerFirstName", "First Name"},
                            {"ManagerSecondName", "Second Name"},
                            {"ManagerNation", "Nation"},
                            {"ManagerFormation", "Formation"},
                            {"ManagerStyle", "Style"},
                            {"ManagerFavoured", "Favoured"},
                            {"ManagerManClub", "Managing club"},
                            {"ManagerAppClub", "Appointed club"},
                            {"ManagerManInt", "Managing Int."},
                            {"ManagerAppInt", "Appointed Int."}});

        // Starting from current keeps what is not read below: without ManagerUidForm the unique
        // ID, judgment and board confidence pass through unchanged.
        ManagerRecord r = current;
        if (format.ManagerUidForm) {
            const auto uid = in.integer("ManagerUID");
            in.range("Manager Unique ID", uid, 0, 1000);
            r.ManagerUID = uid;
            const auto judgment = in.integer("ManagerJudgment");
            in.range("Manager judgment", judgment, 0, 200);
            // The range check may let the user keep a value outside the range, and the cast then
            // cuts it to 8 bits: 300 is stored as 44.
            r.ManagerJudgment = static_cast<std::uint8_t>(judgment);
            const auto confidence = in.integer("ManagerBoardConf");
            in.range("Board confedence", confidence, 0, 100);
            r.ManagerBoardConf = static_cast<std::uint8_t>(confidence);
        }
        in.textInto(r.ManagerFirstName, "ManagerFirstName");
        // Trimming has already run, so a name made only of blanks is caught here too.
        if (in.raw("ManagerSecondName").empty()) {
            context.messages.error("Second name is empty.");
            return std::nullopt;
        }
        in.textInto(r.ManagerSecondName, "ManagerSecondName");
        in.textInto(r.ManagerNation, "ManagerNation");
        const auto years = in.integer("ManagerYears");
        in.range("Years in game", years, 0, 255);
        r.ManagerYears = static_cast<std::uint8_t>(years);
        in.textInto(r.ManagerFavoured, "ManagerFavoured");
        const auto ability = in.integer("ManagerAbility");
        in.range("Ability", ability, 0, 200);
        // Ability and reputation are cut to 16 bits, not 8, so an accepted 300 stays 300.
        r.ManagerAbility = static_cast<std::uint16_t>(ability);
        const auto reputation = in.integer("ManagerReputation");
        in.range("Reputation", reputation, 0, 200);
        r.ManagerReputation = static_cast<std::uint16_t>(reputation);
        in.textInto(r.ManagerFormation, "ManagerFormation");
        in.textInto(r.ManagerStyle, "ManagerStyle");
        in.textInto(r.ManagerManClub, "ManagerManClub");
        in.textInto(r.ManagerAppClub, "ManagerAppClub");
        in.textInto(r.ManagerManInt, "ManagerManInt");
        in.textInto(r.ManagerAppInt, "ManagerAppInt");
        in.choiceInto(r.ManagerPlayer, "ManagerPlayer");

        // Names can be looked up only when the team table is loaded. The nation is checked even
        // when empty, while an empty managing or favoured club means no reference and is skipped.
        if (context.teamsLoaded) {
            auto& m = context.messages;
            if (CheckTeamRef(m, context.tables, "nation", in.bytes("ManagerNation")) < 0) return std::nullopt;
            const std::string club = in.bytes("ManagerManClub");
            if (!club.empty() && CheckTeamRef(m, context.tables, "managing club", club) < 0)
                return std::nullopt;
            const std::string favoured = in.bytes("ManagerFavoured");
            if (!favoured.empty() && CheckTeamRef(m, context.tables, "favoured", favoured) < 0)
                return std::nullopt;
        }
        return r;
    } catch (const ApplyStopped&) {
        return std::nullopt;
    }
}

} // namespace dbeditor
