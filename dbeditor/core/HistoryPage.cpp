/*
 * Moves a player history between its record and the Histories page, in both directions. Showing a
 * record writes its fields to the page and turns each season into a line of text, one of which is
 * mirrored in the season edits. Applying goes the other way: it trims and checks the texts,
 * converts them and builds a new record from a copy of the current one. The caller's record is
 * never changed, and a refused apply yields no record, though trimmed texts stay trimmed.
 */
#include "dbeditor/core/HistoryPage.h"

#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/PageReader.h"
#include "dbeditor/core/PageWriter.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

using gamedata::HistoryRecord;

std::string historyListText(const HistoryRecord& r) {
    return std::string(gamedata::textOf(r.HistoryName));
}

void SetHistoryEdit(PageState& page, const SeasonLines& lines) {
    PageWriter w(page);
    // A selection of -1, or one past the last line, is treated as no selection and blanks the four
    // edits.
    const bool any = lines.selected >= 0 && lines.selected < static_cast<int>(lines.lines.size());
    // Declared outside the choice below because the reference may be bound to it until the last
    // edit is set.
    const SeasonLine empty;
    const SeasonLine& line = any ? lines.lines[static_cast<std::size_t>(lines.selected)] : empty;
    w.set("HistorySeasonEdit", line.season);
    w.set("HistoryClubEdit", line.club);
    w.set("HistoryAppsEdit", line.appearances);
    w.set("HistoryGoalsEdit", line.goals);
}

void SetHistoryInfo(PageState& page, SeasonLines& lines, const HistoryRecord& r) {
    PageWriter w(page);
    w.text("HistoryName", r.HistoryName);
    w.text("HistoryNation", r.HistoryNation);
    w.text("HistoryBirthdate", r.HistoryBirthdate);
    w.number("HistoryCaps", r.HistoryCaps);
    w.number("HistoryGoals", r.HistoryGoals);
    lines.lines.clear();
    for (const auto& s : r.Seasons)
        lines.lines.push_back({std::to_string(s.Season), gamedata::cp1252ToUtf8(gamedata::textOf(s.Club)),
                               std::to_string(s.Appearances), std::to_string(s.Goals)});
    // The selection has to be set before the edits are filled, since SetHistoryEdit reads it. A
    // history without seasons gets -1 and so blank edits.
    lines.selected = lines.lines.empty() ? -1 : 0;
    SetHistoryEdit(page, lines);
}

std::optional<HistoryRecord> HistoryApply(PageState& page, SeasonLines& lines, const HistoryRecord& current,
                                          const gamedata::HistoryFormat& format,
                                          const ApplyContext& context) {
    PageReader in(page, context.messages);
    auto& messages = context.messages;
    try {
        in.trim({"HistoryName", "HistoryNation", "HistoryBirthdate"});
        // Trimmed in the caller's lines, not in a copy, so the change remains even when a later
        // check stops the apply.
        for (auto& line : lines.lines)
            line.club = trimBlanks(line.club);
        in.requireStorable(
            {{"HistoryName", "Name"}, {"HistoryNation", "Nation"}, {"HistoryBirthdate", "Birth date"}});
        // Converted clubs, one per line and in the same order: clubs[i] belongs to lines.lines[i]
        // and is used when the entries are built further down.
        std::vector<std::string> clubs;
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            auto club = gamedata::utf8ToCp1252(lines.lines[i].club);
            if (!club) {
                messages.error(unstorableTextMessage("Club (season line " + std::to_string(i + 1) + ")"));
                return std::nullopt;
            }
            clubs.push_back(std::move(*club));
        }
        // Exactly kMaxSeasons lines still pass.
        if (lines.lines.size() > static_cast<std::size_t>(gamedata::kMaxSeasons)) {
            messages.error("A history holds at most 70 seasons.");
            return std::nullopt;
        }

        // The nation can be looked up only when the teams are loaded; without them it is accepted
        // unchecked. A negative result refuses the apply.
        if (context.teamsLoaded &&
            CheckTeamRef(messages, context.tables, "nation", in.bytes("HistoryNation")) < 0)
            return std::nullopt;
        if (in.raw("HistoryName").empty()) {
            messages.error("Name is empty.");
            return std::nullopt;
        }

        std::vector<gamedata::SeasonEntry> seasons;
        // Entries are collected in a local list, so a line whose text is no integer stops the
        // apply before a record is built. Each line's season is converted first, then its
        // appearances and goals, and the first bad text is the one reported.
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            const auto& line = lines.lines[i];
            gamedata::SeasonEntry e;
            for (auto [text, field] :
                 {std::pair{&line.season, &e.Season}, std::pair{&line.appearances, &e.Appearances},
                  std::pair{&line.goals, &e.Goals}}) {
                const auto value = parseInteger(*text);
                if (!value) {
                    messages.error(conversionError(*text));
                    return std::nullopt;
                }
                *field = static_cast<std::uint8_t>(*value);
            }
            gamedata::setText(e.Club, clubs[i]);
            seasons.push_back(e);
        }

        // Starting from the current record keeps whatever the page does not write.
        HistoryRecord r = current;
        in.textInto(r.HistoryName, "HistoryName");
        in.textInto(r.HistoryNation, "HistoryNation");
        in.textInto(r.HistoryBirthdate, "HistoryBirthdate");
        // In a format without these two numbers the record keeps its current values and the page's
        // texts are not read.
        if (format.CapsHistory) {
            r.HistoryCaps = static_cast<std::uint8_t>(in.integer("HistoryCaps"));
            r.HistoryGoals = static_cast<std::uint8_t>(in.integer("HistoryGoals"));
        }
        // The seasons are replaced as a whole, so a line removed from the page is gone from the
        // record too.
        r.Seasons = std::move(seasons);
        return r;
    } catch (const ApplyStopped&) {
        // A check that ends by throwing ApplyStopped gives the caller the same nullopt as the
        // direct returns above.
        return std::nullopt;
    }
}

} // namespace dbeditor
