/*
 * Moves a team between its record and the controls of the Teams page. SetTeamInfo writes the
 * fields to the page and, for multilingual data, loads the language buffers. TeamApply goes the
 * other way and builds a changed copy of the current record from the page and the buffers, with
 * PageReader reading and checking the controls. A stopped check gives nullopt and leaves the
 * current record as it was, though the buffers may already have taken texts from the page.
 */
#include "dbeditor/core/TeamPage.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/PageReader.h"
#include "dbeditor/core/PageWriter.h"

namespace dbeditor {

using gamedata::TeamRecord;

namespace {

// Keeps just the low eight bits, so 256 would become 0; both callers therefore run a range check
// on the value first.
std::uint8_t asByte(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}

// Ties a numeric control to a one-byte field of the record: `name` and `max` go to the range
// check, `control` is the key on the page, and `field` says where the value lands. One lambda can
// so serve all byte fields.
struct ByteCheck {
    const char* name;
    const char* control;
    std::uint8_t TeamRecord::*field;
    int max;
};

} // namespace

std::string teamListText(const TeamRecord& r) {
    return std::string(gamedata::textOf(r.TeamLongName[0]));
}

void SetTeamInfo(PageState& page, TeamLanguageBuffers& buffers, const TeamRecord& r,
                 const gamedata::TeamFormat& format) {
    PageWriter w(page);
    w.text("TeamShortName", r.TeamShortName[0]);
    w.text("TeamLongName", r.TeamLongName[0]);
    w.text("TeamNation", r.TeamNation);
    w.text("TeamRegion", r.TeamRegion);
    w.text("TeamCity", r.TeamCity);
    w.text("TeamStadium", r.TeamStadium);
    w.number("TeamCapacity", r.TeamCapacity);
    w.number("TeamSeating", r.TeamSeating);
    w.number("TeamUID", r.TeamUID);
    w.text("TeamDescription", r.TeamDescription[0]);
    w.number("TeamGender", r.TeamGender[0]);
    // The record counts cash in thousands, the page in single units, so 250 shows as 250000. The
    // product is formed in 64 bits because a 32-bit int would overflow from 2147484 on.
    w.number("TeamCash", std::int64_t{r.TeamCash} * 1000);
    w.choice("TeamMemberOfEec", r.TeamMemberOfEec, 2);
    w.number("TeamXCoord", r.TeamXCoord);
    w.number("TeamYCoord", r.TeamYCoord);
    w.number("TeamDeveloped", r.TeamDeveloped);
    w.number("TeamTCoef", r.TeamTCoef);
    w.number("TeamFollowing", r.TeamFollowing);
    w.number("TeamStandard", r.TeamStandard);
    w.number("TeamBlend", r.TeamBlend);
    w.choice("Under21", r.Under21, 2);
    w.choice("BTeam", r.BTeam, 2);
    w.choice("Essential", r.Essential, 2);
    w.number("TransferRecord", r.TransferRecord);
    w.text("TeamFormation", r.TeamFormation);
    w.text("TeamStyle", r.TeamStyle);
    w.text("TeamHomeCol1", r.TeamHomeCol1);
    w.text("TeamHomeCol2", r.TeamHomeCol2);
    w.text("TeamAwayCol1", r.TeamAwayCol1);
    w.text("TeamAwayCol2", r.TeamAwayCol2);
    w.text("TeamDivision", r.TeamDivision);
    w.text("TeamLastDiv", r.TeamLastDiv);
    w.number("TeamLastPos", r.TeamLastPos);
    w.number("TeamLeagueStd", r.TeamLeagueStd);
    w.number("TeamTransferSys", r.TeamTransferSys);
    // The texts above are variant 0, so the choosers must stand at item 0 as well. A chooser left
    // at the previous team's item would make the next store put the text into another language's
    // buffer.
    for (const char* chooser : {"TeamShortNameList", "TeamLongNameList", "DescriptionList", "GenderList"})
        w.set(chooser, "0");
    // For other formats the buffers keep their old contents, which TeamApply then does not read.
    if (format.MultilingualTeams) buffers.load(r);
}

std::optional<TeamRecord> TeamApply(PageState& page, TeamLanguageBuffers& buffers, const TeamRecord& current,
                                    const gamedata::TeamFormat& format, const ApplyContext& context) {
    PageReader in(page, context.messages);
    try {
        // This list and the next name the same fourteen texts, so a new text control belongs in
        // both. The description is in neither, as takeEdits trims and converts it.
        in.trim({"TeamShortName", "TeamLongName", "TeamNation", "TeamRegion", "TeamCity", "TeamStadium",
                 "TeamFormation", "TeamStyle", "TeamHomeCol1", "TeamHomeCol2", "TeamAwayCol1", "TeamAwayCol2",
                 "TeamDivision", "TeamLastDiv"});
        in.requireStorable({{"TeamShortName", "Short Name"},
                            {"TeamLongName", "Long Name"},
                            {"TeamNation", "Nation"},
                            {"TeamRegion", "Region"},
                            {"TeamCity", "City"},
                            {"TeamStadium", "Stadium Name"},
                            {"TeamFormation", "Formation"},
                            {"TeamStyle", "Style"},
                            {"TeamHomeCol1", "1st Home Col"},
                            {"TeamHomeCol2", "2nd Home Col"},
                            {"TeamAwayCol1", "1st Away Col"},
                            {"TeamAwayCol2", "2nd Away Col"},
                            {"TeamDivision", "Division"},
                            {"TeamLastDiv", "Last Division"}});

        // Starting from a copy lets each field that is not read below keep its value, such as
        // Under21 when the format is not multilingual.
        TeamRecord r = current;
        if (format.MultilingualTeams) {
            const auto uid = in.integer("TeamUID");
            // The ID changes only when the value is accepted; otherwise the copy keeps the current
            // one. The UID free list is not updated here.
            if (in.accepted("Team Unique ID", uid, 0, 2300)) r.TeamUID = uid;
            // Must run before the loop below, since text still standing in the edits reaches the
            // buffers only here. A failure has already shown its message.
            if (!buffers.takeEdits(page, context.messages, format.TeamDescriptions)) return std::nullopt;
            for (int k = 0; k < gamedata::kLanguages; ++k) {
                gamedata::setText(r.TeamShortName[k], buffers.shortNames[k]);
                gamedata::setText(r.TeamLongName[k], buffers.longNames[k]);
            }
            if (format.TeamDescriptions) {
                for (int k = 0; k < gamedata::kLanguages; ++k)
                    gamedata::setText(r.TeamDescription[k], buffers.descriptions[k]);
                static constexpr const char* kGenderNames[] = {"Italian gender", "French gender",
                                                               "Portugese gender"};
                for (int k = 0; k < gamedata::kGenders; ++k) {
                    // The buffers may hold any integer, so all genders are checked, including
                    // those the page does not show; the name tells the user which one is meant.
                    in.range(kGenderNames[k], buffers.genders[k], 0, 255);
                    r.TeamGender[k] = asByte(buffers.genders[k]);
                }
            }
        } else {
            // Only variant 0 is written; the other languages keep the texts of the current record.
            in.textInto(r.TeamShortName[0], "TeamShortName");
            in.textInto(r.TeamLongName[0], "TeamLongName");
        }
        in.textInto(r.TeamNation, "TeamNation");
        in.textInto(r.TeamRegion, "TeamRegion");
        in.textInto(r.TeamCity, "TeamCity");
        in.textInto(r.TeamStadium, "TeamStadium");

        const auto capacity = in.integer("TeamCapacity");
        in.range("Capacity", capacity, 0, 163000);
        r.TeamCapacity = capacity;
        const auto cash = in.integer("TeamCash");
        in.range("Cash", cash, 0, 163000000);
        // The division drops the remainder: 1999 is stored as 1 and shows as 1000 the next time.
        // The upper limit of 163000000 is stored as 163000.
        r.TeamCash = cash / 1000;
        const auto seating = in.integer("TeamSeating");
        in.range("Seating", seating, 0, 163000);
        r.TeamSeating = seating;

        // Reads, checks and stores one control, with the check ahead of the narrowing in asByte.
        auto byteField = [&](const ByteCheck& c) {
            const auto value = in.integer(c.control);
            in.range(c.name, value, 0, c.max);
            r.*c.field = asByte(value);
        };
        byteField({"X Coord", "TeamXCoord", &TeamRecord::TeamXCoord, 255});
        byteField({"Y Coord", "TeamYCoord", &TeamRecord::TeamYCoord, 255});
        byteField({"Developed", "TeamDeveloped", &TeamRecord::TeamDeveloped, 3});
        // Values up to 163000 do not fit in a byte, so this field cannot go through byteField.
        const auto tcoef = in.integer("TeamTCoef");
        in.range("T Coef", tcoef, 0, 163000);
        r.TeamTCoef = tcoef;
        byteField({"Following", "TeamFollowing", &TeamRecord::TeamFollowing, 255});
        byteField({"Standard", "TeamStandard", &TeamRecord::TeamStandard, 20});
        byteField({"Blend", "TeamBlend", &TeamRecord::TeamBlend, 20});

        in.textInto(r.TeamFormation, "TeamFormation");
        in.textInto(r.TeamStyle, "TeamStyle");
        in.textInto(r.TeamHomeCol1, "TeamHomeCol1");
        in.textInto(r.TeamHomeCol2, "TeamHomeCol2");
        in.textInto(r.TeamAwayCol1, "TeamAwayCol1");
        in.textInto(r.TeamAwayCol2, "TeamAwayCol2");
        in.textInto(r.TeamDivision, "TeamDivision");
        in.textInto(r.TeamLastDiv, "TeamLastDiv");

        byteField({"Last Pos", "TeamLastPos", &TeamRecord::TeamLastPos, 255});
        byteField({"League Standard", "TeamLeagueStd", &TeamRecord::TeamLeagueStd, 20});

        // SetTeamInfo fills the controls of both branches for every format, but an apply reads
        // back only those of its own.
        if (!format.MultilingualTeams) {
            byteField({"Transfer System", "TeamTransferSys", &TeamRecord::TeamTransferSys, 255});
        } else {
            in.choiceInto(r.Under21, "Under21");
            in.choiceInto(r.BTeam, "BTeam");
            in.choiceInto(r.Essential, "Essential");
            r.TransferRecord = in.integer("TransferRecord");
        }
        in.choiceInto(r.TeamMemberOfEec, "TeamMemberOfEec");

        // A negative result refuses the nation and discards the finished copy, although each field
        // before it was read without a stop.
        if (CheckTeamRef(context.messages, context.tables, "nation", in.bytes("TeamNation")) < 0)
            return std::nullopt;
        return r;
    } catch (const ApplyStopped&) {
        return std::nullopt;
    }
}

} // namespace dbeditor
