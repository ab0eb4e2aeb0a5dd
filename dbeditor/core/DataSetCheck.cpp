/*
 * Looks for trouble in the loaded tables by replaying what the editor does with a record: each
 * player, team and manager is put on a temporary page and applied unchanged, with a message
 * collector in place of the message boxes. addApplyProblems then turns the collected questions and
 * refusals into findings. Unique IDs, team references and the link from histories to players are
 * tested directly against the tables. CheckDataSet picks the checks by loaded kind, and every
 * check appends to the same vector, so call order is report order. The tables are only read.
 */
#include "dbeditor/core/DataSetCheck.h"

#include "dbeditor/core/ApplyProblems.h"
#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/ManagerPage.h"
#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/TeamPage.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/TeamLayouts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace dbeditor {

namespace {

using gamedata::textOf;

// Record texts are 1252 bytes while a Finding holds UTF-8, so table text is converted here on its
// way into a finding and compared in its raw form before that.
std::string utf8(std::string_view bytes) {
    return gamedata::cp1252ToUtf8(bytes);
}

bool storesField(const gamedata::Layout& layout, std::string_view field) {
    return std::any_of(layout.fields.begin(), layout.fields.end(),
                       [&](const gamedata::FieldDesc& f) { return f.name == field; });
}

// Duplicates and unique IDs above the table's range, in slot order.
template <class Record>
void checkUniqueIds(std::vector<Finding>& out, Page kind, const RecordTable<Record>& table,
                    std::int32_t Record::*uid, const char* field, int maxUid) {
    // Maps each ID to the lowest slot that holds it.
    std::map<std::int32_t, int> firstHolder;
    for (int n = 1; n <= table.count(); ++n) {
        const std::int32_t id = table[n].*uid;
        const std::string value = std::to_string(id);
        // The limit itself is allowed: with maxUid 20000, ID 20000 passes and 20001 is reported.
        // An ID that is too high still goes on to the duplicate test, so one record can give two
        // findings.
        if (id > maxUid)
            out.push_back({kind, n, field, value,
                           "above the unique IDs of the table (0 to " + std::to_string(maxUid) + ")"});
        // emplace leaves an existing entry alone, so every later holder is reported against the
        // first one: if records 3, 7 and 9 share an ID, both 7 and 9 name record 3, and 3 itself
        // gets no finding.
        const auto [it, first] = firstHolder.emplace(id, n);
        if (!first)
            out.push_back(
                {kind, n, field, value, "unique ID also used by record " + std::to_string(it->second)});
    }
}

void checkTeamRef(std::vector<Finding>& out, const Tables& tables, Page kind, int record, const char* field,
                  std::string_view typed) {
    // Takes whatever the lookup has to say, so that no box appears; only the sign of the result is
    // used.
    NotedMessages silent;
    if (CheckTeamRef(silent, tables, "nation", typed) < 0)
        out.push_back({kind, record, field, utf8(typed), "no team or continent name starts with it"});
}

// The text of "'TEXT' is not a valid integer value".
std::optional<std::string> textOfConversionError(const std::string& message) {
    // Built from the real message with an empty text, so the pattern follows any change to the
    // wording of conversionError.
    const std::string tail = conversionError("");
    const std::string suffix = tail.substr(1); // "' is not a valid integer value"
    // The length test keeps the opening and closing quote apart. A message one character shorter
    // than tail could pass the other two tests with a single quote, and the length computed below
    // would then wrap around.
    if (message.size() < tail.size() || message.front() != '\'' || !message.ends_with(suffix))
        return std::nullopt;
    // For 'abc' the message is 3 characters longer than tail; taking off the opening quote and the
    // suffix leaves exactly abc.
    return message.substr(1, message.size() - 1 - suffix.size());
}

// The range questions and refusals of the kind's Apply on a record that is shown and applied unchanged
// (team references are looked at on their own, so that every one of them is reported).
void addApplyProblems(std::vector<Finding>& out, Page kind, int record, const PageState& page,
                      const NotedMessages& messages,
                      const std::vector<std::pair<std::string, std::string>>& values) {
    for (const ApplyProblem& p : applyProblems(kind, messages)) {
        // Unique IDs and team references have checks of their own, which report every one of them.
        if (p.field.ends_with("UID") || p.teamReference) continue;
        std::string field = p.field, value;
        // The conversion error names the text only: the field is the control that shows that text.
        if (field.empty()) {
            if (const auto text = textOfConversionError(p.problem)) {
                value = *text;
                // Stops at the first control showing that text, in the page's own order.
                for (const auto& [control, shown] : page)
                    if (shown == *text) {
                        field = control;
                        break;
                    }
            }
        }
        // The value is settled in rising priority: the text from a conversion error, then what the
        // page shows for the field, then the caller's entry in values.
        if (const auto it = page.find(field); it != page.end()) value = it->second;
        for (const auto& [f, v] : values)
            if (f == field) value = v;
        out.push_back({kind, record, field.empty() ? std::string("(record)") : field, value, p.problem});
    }
}

void checkPlayers(std::vector<Finding>& out, const Tables& tables, const gamedata::PlayerFormat& format,
                  bool teamsLoaded) {
    const auto& table = tables.PlayerTable;
    if (storesField(gamedata::playerLayout(format.SingleFilePlayers, format.PlayerVersion), "PlayerUID"))
        checkUniqueIds(out, Page::Players, table, &gamedata::PlayerRecord::PlayerUID, "PlayerUID", 20000);
    for (int n = 1; n <= table.count(); ++n) {
        const auto& r = table[n];
        NotedMessages messages;
        PageState page;
        // The page is rebuilt for each record, so nothing from the previous player, such as the
        // placeholder name below, can leak into this one.
        SetPlayerInfo(page, r, format);
        // An empty second name stops the apply before its ranges: it is reported, and the ranges still looked
        // at.
        if (page["PlayerSecondName"].empty()) {
            out.push_back({Page::Players, n, "PlayerSecondName", "", "Second name is empty."});
            // The placeholder exists only on the temporary page; the finding above already carries
            // the empty value.
            page["PlayerSecondName"] = "-";
        }
        // r is a const reference, so the stored player stays as it is; what counts here is the
        // messages left behind.
        PlayerApply(page, r, format, {messages, tables, false});
        std::vector<std::pair<std::string, std::string>> values;
        if (format.SingleFilePlayers)
            values.emplace_back("PlayerAdaptability", std::to_string(r.PlayerAdaptability));
        addApplyProblems(out, Page::Players, n, page, messages, values);
        // Without team data there are no names to match, and good references would be reported
        // too.
        if (teamsLoaded) {
            checkTeamRef(out, tables, Page::Players, n, "PlayerNation", textOf(r.PlayerNation));
            checkTeamRef(out, tables, Page::Players, n, "PlayerClub", textOf(r.PlayerClub));
        }
    }
}

void checkTeams(std::vector<Finding>& out, const Tables& tables, const gamedata::TeamFormat& format) {
    const auto& table = tables.TeamTable;
    if (storesField(
            gamedata::teamLayout(format.MultilingualTeams, format.TeamDescriptions, format.recordSize),
            "TeamUID"))
        checkUniqueIds(out, Page::Teams, table, &gamedata::TeamRecord::TeamUID, "TeamUID", 2300);
    // In the order of the record's TeamGender array, which the loop below pairs by index: k = 1
    // reports TeamGender[1] as TeamGender.Fre. A further gender needs an entry here.
    static constexpr const char* kGenders[] = {"TeamGender.Ita", "TeamGender.Fre", "TeamGender.Por"};
    for (int n = 1; n <= table.count(); ++n) {
        const auto& r = table[n];
        NotedMessages messages;
        PageState page;
        TeamLanguageBuffers buffers;
        SetTeamInfo(page, buffers, r, format);
        TeamApply(page, buffers, r, format, {messages, tables, false});
        std::vector<std::pair<std::string, std::string>> values;
        for (int k = 0; k < gamedata::kGenders; ++k)
            values.emplace_back(kGenders[k], std::to_string(r.TeamGender[k]));
        addApplyProblems(out, Page::Teams, n, page, messages, values);
        // Needs no test for loaded teams, as CheckDataSet calls this function only when they are.
        checkTeamRef(out, tables, Page::Teams, n, "TeamNation", textOf(r.TeamNation));
    }
}

void checkManagers(std::vector<Finding>& out, const Tables& tables, const gamedata::ManagerFormat& format) {
    const auto& table = tables.ManagerTable;
    if (storesField(gamedata::managerLayout(format.ManagerUidForm), "ManagerUID"))
        checkUniqueIds(out, Page::Managers, table, &gamedata::ManagerRecord::ManagerUID, "ManagerUID", 1000);
    for (int n = 1; n <= table.count(); ++n) {
        const auto& r = table[n];
        NotedMessages messages;
        PageState page;
        SetManagerInfo(page, r);
        if (page["ManagerSecondName"].empty()) {
            out.push_back({Page::Managers, n, "ManagerSecondName", "", "Second name is empty."});
            page["ManagerSecondName"] = "-";
        }
        ManagerApply(page, r, format, {messages, tables, false});
        addApplyProblems(out, Page::Managers, n, page, messages, {});
    }
}

void checkHistories(std::vector<Finding>& out, const Tables& tables) {
    // The key the history button of the Players page looks a player's history up by.
    std::set<std::pair<std::string, std::string>> players;
    // Names are joined as upper-cased "SECOND,FIRST" and paired with the birth date, which is
    // compared byte for byte. The comma is added even when the first name is empty, so a history
    // must then end in a comma to match.
    for (const auto& p : tables.PlayerTable.inUse())
        players.emplace(upperCase1252(std::string(textOf(p.PlayerSecondName)) + "," +
                                      std::string(textOf(p.PlayerFirstName))),
                        std::string(textOf(p.PlayerBirthdate)));
    const auto& table = tables.HistoryTable;
    for (int n = 1; n <= table.count(); ++n) {
        const auto& h = table[n];
        if (!players.contains(
                {upperCase1252(textOf(h.HistoryName)), std::string(textOf(h.HistoryBirthdate))}))
            out.push_back({Page::Histories, n, "HistoryName", utf8(textOf(h.HistoryName)),
                           "no player has this name and the birth date " + utf8(textOf(h.HistoryBirthdate))});
    }
}

} // namespace

// Gives an empty string, not null, for a page without records such as Page::Start.
const char* kindText(Page kind) {
    switch (kind) {
    case Page::Players:
        return "players";
    case Page::Teams:
        return "teams";
    case Page::Managers:
        return "managers";
    case Page::Histories:
        return "histories";
    default:
        return "";
    }
}

std::vector<Finding> CheckDataSet(const Tables& tables, const gamedata::DataSetFormat& format,
                                  const LoadedKinds& kinds) {
    std::vector<Finding> out;
    if (kinds.players) checkPlayers(out, tables, format.players, kinds.teams);
    if (kinds.teams) checkTeams(out, tables, format.teams);
    if (kinds.managers) checkManagers(out, tables, format.managers);
    // Histories are matched against the player table, so without player data every one of them
    // would be reported.
    if (kinds.histories && kinds.players) checkHistories(out, tables);
    return out;
}

} // namespace dbeditor
