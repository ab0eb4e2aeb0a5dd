/*
 * Moves a player between its record and the Players page. SetPlayerInfo fills the controls and
 * PlayerApply checks them and builds a new record, both walking the same two tables for positions
 * and skills, so a field added to a table is shown and applied at once. The single-file form
 * changes which controls are read, and in it the PlayerIntelligence control carries the
 * adaptability. Team names are looked up last, once every other value has been accepted.
 */
#include "dbeditor/core/PlayerPage.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/PageReader.h"
#include "dbeditor/core/PageWriter.h"

#include <array>

namespace dbeditor {

using gamedata::PlayerRecord;

namespace {

// Ties a drop-down to the byte it shows through a member pointer, so one loop can serve all
// positions.
struct ByteField {
    const char* control;
    std::uint8_t PlayerRecord::*field;
};

// The names are the page's keys and must match the form exactly, including the capital L in
// "PLayerRight". The array size must equal the number of entries: a spare one would hold null
// pointers that the loops would use.
constexpr std::array<ByteField, 10> kPositions{{
    {"PlayerGoalkeeper", &PlayerRecord::PlayerGoalkeeper},
    {"PlayerSweeper", &PlayerRecord::PlayerSweeper},
    {"PlayerDefender", &PlayerRecord::PlayerDefender},
    {"PlayerAnchor", &PlayerRecord::PlayerAnchor},
    {"PlayerMidfielder", &PlayerRecord::PlayerMidfielder},
    {"PlayerSupport", &PlayerRecord::PlayerSupport},
    {"PlayerAttacker", &PlayerRecord::PlayerAttacker},
    {"PLayerRight", &PlayerRecord::PLayerRight},
    {"PlayerLeft", &PlayerRecord::PlayerLeft},
    {"PlayerCenter", &PlayerRecord::PlayerCenter},
}};

// One row drives both the display and the check of a skill. The lower limit is 0 for every skill;
// only the upper one varies.
struct Skill {
    const char* name; // the range question's name
    const char* control;
    std::uint8_t PlayerRecord::*field;
    int max;
};

// In the order the apply checks them; intelligence is skipped in the single-file form.
constexpr std::array<Skill, 25> kSkills{{
    {"Aggression", "PlayerAggression", &PlayerRecord::PlayerAggression, 20},
    {"Big Occasion", "PlayerBigOccasion", &PlayerRecord::PlayerBigOccasion, 20},
    {"Reputation", "PlayerReputation", &PlayerRecord::PlayerReputation, 200},
    {"Character", "PlayerCharacter", &PlayerRecord::PlayerCharacter, 20},
    {"Consistency", "PlayerConsistency", &PlayerRecord::PlayerConsistency, 20},
    {"Creativity", "PlayerCreativity", &PlayerRecord::PlayerCreativity, 20},
    {"Determination", "PlayerDetermination", &PlayerRecord::PlayerDetermination, 20},
    {"Dirtyness", "PlayerDirtyness", &PlayerRecord::PlayerDirtyness, 20},
    {"Dribbling", "PlayerDribbling", &PlayerRecord::PlayerDribbling, 20},
    {"Flair", "PlayerFlair", &PlayerRecord::PlayerFlair, 20},
    {"Heading", "PlayerHeading", &PlayerRecord::PlayerHeading, 20},
    {"Influence", "PlayerInfluence", &PlayerRecord::PlayerInfluence, 20},
    {"Inj.Proneness", "PlayerInjProneness", &PlayerRecord::PlayerInjProneness, 20},
    {"Intelligence", "PlayerIntelligence", &PlayerRecord::PlayerIntelligence, 20},
    {"Marking", "PlayerMarking", &PlayerRecord::PlayerMarking, 20},
    {"Off The Ball", "PlayerOffTheBall", &PlayerRecord::PlayerOffTheBall, 20},
    {"Pace", "PlayerPace", &PlayerRecord::PlayerPace, 20},
    {"Passing", "PlayerPassing", &PlayerRecord::PlayerPassing, 20},
    {"Positioning", "PlayerPositioning", &PlayerRecord::PlayerPositioning, 20},
    {"Set pieces", "PlayerSetPieces", &PlayerRecord::PlayerSetPieces, 20},
    {"Shooting", "PlayerShooting", &PlayerRecord::PlayerShooting, 20},
    {"Stamina", "PlayerStamina", &PlayerRecord::PlayerStamina, 20},
    {"Strength", "PlayerStrength", &PlayerRecord::PlayerStrength, 20},
    {"Tackling", "PlayerTackling", &PlayerRecord::PlayerTackling, 20},
    {"Technique", "PlayerTechnique", &PlayerRecord::PlayerTechnique, 20},
}};

/// A byte field takes a value accepted by the range check cut to its low 8 bits.
std::uint8_t asByte(std::int32_t value) {
    // For example, an accepted 300 is stored as 44 and an accepted -1 as 255.
    return static_cast<std::uint8_t>(value);
}

} // namespace

// The bytes stay in code page 1252. An empty first name still leaves the comma and blank at the
// end.
std::string playerListText(const PlayerRecord& r) {
    return std::string(gamedata::textOf(r.PlayerSecondName)) + ", " +
           std::string(gamedata::textOf(r.PlayerFirstName));
}

// Writes the controls of both forms whatever the format is; PlayerApply decides which of them
// count.
void SetPlayerInfo(PageState& page, const PlayerRecord& r, const gamedata::PlayerFormat& format) {
    PageWriter w(page);
    w.text("PlayerFirstName", r.PlayerFirstName);
    w.text("PlayerSecondName", r.PlayerSecondName);
    w.text("PlayerNation", r.PlayerNation);
    w.text("PlayerClub", r.PlayerClub);
    w.text("PlayerBirthdate", r.PlayerBirthdate);
    w.number("PlayerAge", r.PlayerAge);
    w.number("PlayerCaps", r.PlayerCaps);
    w.number("PlayerGoals", r.PlayerGoals);
    w.number("PlayerFileno", r.PlayerFileno);
    w.number("PlayerUID", r.PlayerUID);
    w.choice("PlayerUnavailable", r.PlayerUnavailable, 2);
    w.choice("PlayerDataSet", r.PlayerDataSet, 3);
    w.text("PlayerDateJoined", r.PlayerDateJoined);
    w.text("PlayerContractEnds", r.PlayerContractEnds);
    // Each position has the items 0, 1 and 2. A larger byte shows no selection, and the apply then
    // keeps it as it was.
    for (const auto& p : kPositions)
        w.choice(p.control, r.*p.field, 3);
    w.number("PlayerAbility", r.PlayerAbility);
    w.number("PlayerPotential", r.PlayerPotential);
    // This also writes PlayerIntelligence, so the single-file line must stay after the loop to
    // replace that value with the adaptability.
    for (const auto& s : kSkills)
        w.number(s.control, r.*s.field);
    // The single-file form has no intelligence; its edit shows the adaptability there.
    if (format.SingleFilePlayers) w.number("PlayerIntelligence", r.PlayerAdaptability);
}

// Checks run in page order and the first refusal ends the apply, except for the unique ID. The
// result is a changed copy, so nothing reaches the caller's record on a stop, though the trimmed
// texts remain in page.
std::optional<PlayerRecord> PlayerApply(PageState& page, const PlayerRecord& current,
                                        const gamedata::PlayerFormat& format, const ApplyContext& context) {
    PageReader in(page, context.messages);
    const bool single = format.SingleFilePlayers;
    try {
        in.trim({"PlayerFirstName", "PlayerSecondName", "PlayerNation", "PlayerClub", "PlayerBirthdate"});
        in.requireStorable({{"PlayerFirstName", "First Name"},
                            {"PlayerSecondName", "Second Name"},
                            {"PlayerNation", "Nation"},
                            {"PlayerClub", "Club"},
                            {"PlayerBirthdate", "Birthdate"}});
        // The two dates are read only in the single-file form, so a character that cannot be
        // stored there must not block the other form.
        if (single)
            in.requireStorable(
                {{"PlayerDateJoined", "Date Joined"}, {"PlayerContractEnds", "Contract Ends"}});

        // Fields the current form does not read keep their values from current: the dates, unique
        // ID and adaptability in one form, the availability, data set and intelligence in the
        // other.
        PlayerRecord r = current;
        in.textInto(r.PlayerFirstName, "PlayerFirstName");
        // Tested after trimming, so a name of blanks only is refused as well.
        if (in.raw("PlayerSecondName").empty()) {
            context.messages.error("Second name is empty.");
            return std::nullopt;
        }
        in.textInto(r.PlayerSecondName, "PlayerSecondName");
        in.textInto(r.PlayerNation, "PlayerNation");
        in.textInto(r.PlayerClub, "PlayerClub");
        in.textInto(r.PlayerBirthdate, "PlayerBirthdate");

        if (single) {
            // A refused unique ID keeps the old one and the rest of the player is still applied.
            const auto uid = in.integer("PlayerUID");
            // Text that is no number still stops the whole apply, because integer throws before
            // this question is reached.
            if (in.accepted("Player Unique ID", uid, 0, 20000)) r.PlayerUID = uid;
            in.textInto(r.PlayerDateJoined, "PlayerDateJoined");
            in.textInto(r.PlayerContractEnds, "PlayerContractEnds");
            // The control is named for intelligence but holds the adaptability here, as
            // SetPlayerInfo wrote it.
            const auto adaptability = in.integer("PlayerIntelligence");
            in.range("Adaptability", adaptability, 0, 20);
            r.PlayerAdaptability = asByte(adaptability);
        }

        const auto age = in.integer("PlayerAge");
        in.range("Age", age, 0, 255);
        r.PlayerAge = asByte(age);
        const auto caps = in.integer("PlayerCaps");
        in.range("Int.Caps", caps, 0, 255);
        r.PlayerCaps = asByte(caps);
        const auto goals = in.integer("PlayerGoals");
        in.range("Int.Goals", goals, 0, 255);
        r.PlayerGoals = asByte(goals);
        // With 3 player files, 1 to 3 pass, while 0 and 4 are refused.
        const auto fileno = in.integer("PlayerFileno");
        // Only a file the data set has, refused here rather than by the save that could not write the player
        // (no "Apply anyway": the record could not be saved).
        if (fileno < 1 || fileno > format.fileCount()) {
            in.messages().error("\"pldata fileno.\" " + std::to_string(fileno) +
                                " names no player file: the data set has player files 1 to " +
                                std::to_string(format.fileCount()) + ".");
            throw ApplyStopped{};
        }
        r.PlayerFileno = fileno;

        // These two drop-downs belong to the form with several files; the single-file form leaves
        // both bytes untouched.
        if (!single) {
            in.choiceInto(r.PlayerUnavailable, "PlayerUnavailable");
            in.choiceInto(r.PlayerDataSet, "PlayerDataSet");
        }
        for (const auto& p : kPositions)
            in.choiceInto(r.*p.field, p.control);

        // Both numbers are read before either is checked, because the potential is the upper limit
        // of the ability: with a potential of 150, an ability of 160 is out of range.
        const auto ability = in.integer("PlayerAbility");
        const auto potential = in.integer("PlayerPotential");
        in.range("Ability", ability, 0, potential);
        r.PlayerAbility = asByte(ability);
        in.range("Potential", potential, single ? -1 : 0, 200);
        // Stored without asByte, which would turn the -1 allowed in the single-file form into 255.
        r.PlayerPotential = potential;

        for (const auto& s : kSkills) {
            // In the single-file form this control holds the adaptability, already stored above.
            // Reading it here would overwrite the record's intelligence with it.
            if (single && s.field == &PlayerRecord::PlayerIntelligence) continue;
            const auto value = in.integer(s.control);
            in.range(s.name, value, 0, s.max);
            r.*s.field = asByte(value);
        }

        // Without the team table there is nothing to look the names up in, so they are stored
        // unchecked.
        if (context.teamsLoaded) {
            if (CheckTeamRef(context.messages, context.tables, "nation", in.bytes("PlayerNation")) < 0)
                return std::nullopt;
            // The club is checked even when empty, whereas the manager page skips an empty club.
            if (CheckTeamRef(context.messages, context.tables, "club", in.bytes("PlayerClub")) < 0)
                return std::nullopt;
        }
        return r;
    } catch (const ApplyStopped&) {
        // The message was shown before the throw, so the caller only has to keep the old record.
        return std::nullopt;
    }
}

} // namespace dbeditor
