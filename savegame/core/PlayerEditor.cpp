/*
 * Moves a player record into named control values and back, driven by tables that pair each
 * control with a block offset. show() rebuilds the choice lists, then fills a fresh state;
 * confirm() checks what can be refused, then writes names, links, bytes, dates, ratings, money and
 * statistics from that state. Drop-down values are positions in the lists of the last show(), so
 * the two calls belong together. A club change goes through moveToClub, which edits both squads
 * and the player's club word; a full squad stops only that part of the confirm.
 */
#include "savegame/core/PlayerEditor.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/EditorSupport.h"
#include "savegame/core/PlayerLists.h"

#include <algorithm>
#include <array>

namespace savegame {

using namespace playerField;
using detail::boxValue;
using detail::loadBox;
using detail::valueOr;

namespace {

// Years are stored as year - 1900 in a byte: 1900 to 2155.
constexpr int kFirstYear = 1900, kLastYear = 2155;

// Confirm checks the boxes against these ranges, and the casts to bytes and words further down
// rely on them: a box stored in one byte has to stay within 0 to 255 after any offset is taken
// off. A new box needs an entry here as well as one in the table or code that stores it.
constexpr NumberBox kBoxes[] = {
    {"gebdat1", "Date of birth (day)", 1, 31},
    {"gebdat2", "Date of birth (month)", 1, 12},
    {"gebdat3", "Date of birth (year)", kFirstYear, kLastYear},
    {"se_ability", "Ability", 0, 255},
    {"se_Potential", "Potential", 0, 255},
    {"se_reputation", "Reputation", 0, 255},
    {"se_talent", "Talent", 0, 255},
    {"se_Caps", "Caps", 0, 255},
    {"se_Goals", "Goals", 0, 255},
    {"se_value", "Value (x1000)", 0, 50000, 100},
    {"SpinEdit1", "aggresion", 1, 100},
    {"SpinEdit2", "ability", 1, 100},
    {"SpinEdit3", "big occasion", 1, 100},
    {"SpinEdit4", "character", 1, 100},
    {"SpinEdit5", "consistency", 1, 100},
    {"SpinEdit6", "creativity", 1, 100},
    {"SpinEdit7", "determination", 1, 100},
    {"SpinEdit8", "dirtyness", 1, 100},
    {"SpinEdit9", "dribbling", 1, 100},
    {"SpinEdit10", "flair", 1, 100},
    {"SpinEdit11", "heading", 1, 100},
    {"SpinEdit12", "influence", 1, 100},
    {"SpinEdit13", "injury pron.", 1, 100},
    {"SpinEdit14", "Adaptability", 1, 100},
    {"SpinEdit15", "off the ball", 1, 100},
    {"SpinEdit16", "pace", 1, 100},
    {"SpinEdit17", "passing", 1, 100},
    {"SpinEdit18", "positioning", 1, 100},
    {"SpinEdit19", "set pieces", 1, 100},
    {"SpinEdit20", "shooting", 1, 100},
    {"SpinEdit21", "stamina", 1, 100},
    {"SpinEdit22", "strength", 1, 100},
    {"SpinEdit23", "tackling", 1, 100},
    {"SpinEdit24", "technique", 1, 100},
    {"periodout", "period out", 0, 65535},
    {"condition", "condition", 1, 100},
    {"dombans", "domestic bans", 0, 99},
    {"datesus1", "date of domestic suspension (day)", 0, 31},
    {"datesus2", "date of domestic suspension (month)", 0, 12},
    {"datesus3", "date of domestic suspension (year)", 0, 99},
    {"eurbans", "european bans", 0, 99},
    {"intbans", "international bans", 0, 99},
    {"joined1", "Join date (day)", 1, 31},
    {"joined2", "Join date (month)", 1, 12},
    {"joined3", "Join date (year)", kFirstYear, kLastYear},
    {"contrdat1", "Contract expires (day)", 1, 31},
    {"contrdat2", "Contract expires (month)", 1, 12},
    {"contrdat3", "Contract expires (year)", kFirstYear, kLastYear},
    {"wages", "Wages", 0, 1000000, 100},
    {"SpinEdit25", "Domestic Apps", 0, 255},
    {"SpinEdit26", "Domestic Goal", 0, 255},
    {"SpinEdit27", "Domestic Assist", 0, 255},
    {"SpinEdit28", "Domestic Mom", 0, 255},
    {"SpinEdit29", "Domestic Yel", 0, 255},
    {"SpinEdit30", "Domestic Red", 0, 255},
    {"SpinEdit31", "Domestic Dsp", 0, 255},
    {"SpinEdit32", "Domestic Avg ( x100 )", 0, 1000},
    {"SpinEdit33", "European Apps", 0, 255},
    {"SpinEdit34", "European Goal", 0, 255},
    {"SpinEdit35", "European Assist", 0, 255},
    {"SpinEdit36", "European Mom", 0, 255},
    {"SpinEdit37", "European Yel", 0, 255},
    {"SpinEdit38", "European Red", 0, 255},
    {"SpinEdit39", "European Avg ( x100 )", 0, 1000},
    {"SpinEdit40", "International Apps", 0, 255},
    {"SpinEdit41", "International Goal", 0, 255},
    {"SpinEdit42", "International Assist", 0, 255},
    {"SpinEdit43", "International Mom", 0, 255},
    {"SpinEdit44", "International Yel", 0, 255},
    {"SpinEdit45", "International Red", 0, 255},
    {"SpinEdit46", "International Avg ( x100 )", 0, 1000},
    {"se_uk1", "Unknown 1", 0, 255},
    {"se_uk2", "Unknown 2", 0, 255},
    {"se_uk3", "Unknown 3", 0, 255},
};

// The order must be that of Position, because show() casts the index to Position and confirm()
// hands setRatings an array in this order.
constexpr std::array<std::string_view, kPositionCount> kRatingGroups = {
    "rg_gk", "rg_swp", "rg_def", "rg_anch", "rg_mid", "rg_sup", "rg_att", "rg_right", "rg_left", "rg_center"};

/// Byte boxes: control, block offset.
constexpr std::pair<std::string_view, std::size_t> kByteBoxes[] = {
    {"se_Caps", Caps},
    {"se_Goals", InternationalGoals},
    {"se_ability", Ability},
    {"se_Potential", Potential},
    {"se_reputation", Reputation},
    {"se_uk1", Unknown1},
    {"se_talent", Talent},
    {"se_uk2", Unknown2},
    {"se_uk3", Unknown3},
    {"condition", Condition},
    {"dombans", DomesticBans},
    {"eurbans", EuropeanBans},
    {"intbans", InternationalBans},
    {"datesus1", DomesticSuspension},
    {"datesus2", DomesticSuspension + 1},
    {"datesus3", DomesticSuspension + 2},
};

/// Check boxes: control, flag offset.
constexpr std::pair<std::string_view, std::size_t> kFlags[] = {
    {"CheckBox2", WinBonus},      {"CheckBox3", WinBonus + 1},  {"CheckBox4", WinBonus + 2},
    {"CheckBox5", WinBonus + 3},  {"CheckBox6", WinBonus + 4},  {"CheckBox7", WinBonus + 5},
    {"CheckBox8", WinBonus + 6},  {"CheckBox9", WinBonus + 7},  {"CheckBox10", WinBonus + 8},
    {"CheckBox11", WinBonus + 9}, {"CheckBox1", OutOfContract}, {"CheckBox12", WorkPermit},
};

/// Dates with a year - 1900 byte: the three boxes, block offset.
struct DateBoxes {
    // Day, month, year, stored in three consecutive bytes from `offset`. The domestic suspension
    // date is kept out of this table because its year byte is stored as typed, 0 to 99, without
    // the 1900.
    std::array<std::string_view, 3> names;
    std::size_t offset;
};
constexpr std::array<DateBoxes, 3> kDates = {{
    {{"gebdat1", "gebdat2", "gebdat3"}, BirthDate},
    {{"joined1", "joined2", "joined3"}, JoinDate},
    {{"contrdat1", "contrdat2", "contrdat3"}, ContractExpiry},
}};

/// A statistics row: its first offset and the boxes of apps, goals, assists, mom, yellow, red, dsp (empty for
/// none) and the average.
struct StatsRow {
    std::size_t offset;
    // Each place matches the same place in kCountOffsets, and place 0 must be the appearances,
    // which confirm() uses to work out the rating sum.
    std::array<std::string_view, 7> counts;
    std::string_view average;
};
constexpr std::array<StatsRow, 3> kStats = {{
    {DomesticStats,
     {"SpinEdit25", "SpinEdit26", "SpinEdit27", "SpinEdit28", "SpinEdit29", "SpinEdit30", "SpinEdit31"},
     "SpinEdit32"},
    {EuropeanStats,
     {"SpinEdit33", "SpinEdit34", "SpinEdit35", "SpinEdit36", "SpinEdit37", "SpinEdit38", ""},
     "SpinEdit39"},
    {InternationalStats,
     {"SpinEdit40", "SpinEdit41", "SpinEdit42", "SpinEdit43", "SpinEdit44", "SpinEdit45", ""},
     "SpinEdit46"},
}};
// Offsets within a row, added to the row's own offset; reordering them means reordering the counts
// in kStats too.
constexpr std::array<std::size_t, 7> kCountOffsets = {
    stats::Apps, stats::Goals, stats::Assists, stats::ManOfTheMatch, stats::Yellow, stats::Red, stats::Dsp};

// Skills count from 0 and controls from 1: skill 0 is SpinEdit1 and skill 23 is SpinEdit24. The
// statistics boxes start at SpinEdit25.
std::string skillBox(int k) {
    return "SpinEdit" + std::to_string(k + 1);
}

} // namespace

std::span<const NumberBox> PlayerEditor::boxes() {
    return kBoxes;
}
std::span<const std::string_view> PlayerEditor::ratingGroups() {
    return kRatingGroups;
}

bool PlayerEditor::show(unsigned number) {
    const TPlayer* p = game_.player(number);
    // Nothing has changed yet at this point, so a bad number leaves the earlier player and state
    // loaded.
    if (!p) return false;
    current_ = number;
    // The lists come before the state, since choiceOf turns the stored team numbers into positions
    // in them.
    nations_ = nationChoices(game_);
    clubs_ = clubChoices(game_);
    const auto& b = p->block;
    EditorState s;
    s.texts["eb_name1"] = gamedata::cp1252ToUtf8(p->firstName());
    s.texts["eb_name2"] = gamedata::cp1252ToUtf8(p->lastName());
    s.values["cbx_nation"] = choiceOf(nations_, b.word(Nationality));
    s.values["cbx_Team"] = choiceOf(clubs_, b.word(Club));
    for (const auto& [name, o] : kByteBoxes)
        loadBox(s, kBoxes, name, b.byte(o));
    for (const auto& d : kDates) {
        loadBox(s, kBoxes, d.names[0], b.byte(d.offset));
        loadBox(s, kBoxes, d.names[1], b.byte(d.offset + 1));
        // The stored byte counts from 1900, so 75 is loaded as 1975.
        loadBox(s, kBoxes, d.names[2], b.byte(d.offset + 2) + 1900);
    }
    for (int i = 0; i < kPositionCount; ++i)
        s.values[std::string(kRatingGroups[static_cast<std::size_t>(i)])] =
            rating(*p, static_cast<Position>(i));
    // The value box works in thousands, hence the unit of 1000; wages are loaded in single units.
    loadMoney(s, kBoxes, "se_value", b.money(Value), 1000);
    loadMoney(s, kBoxes, "wages", b.money(Wages));
    // The skill boxes start at 1, so a stored 0 is loaded as 1, and confirm() writes what the box
    // holds.
    for (int k = 0; k < kSkillCount; ++k)
        loadBox(s, kBoxes, skillBox(k), b.byte(Skills + static_cast<std::size_t>(k)));
    // A stored byte beyond the list of injuries shows as none, and confirm() leaves the byte alone
    // while none is chosen. The transfer status works the same way.
    s.values["ComboBox1"] = b.byte(Injury) < kInjuries.size() ? b.byte(Injury) : -1;
    s.values["ComboBox2"] = b.byte(TransferStatus) < kTransferStatuses.size() ? b.byte(TransferStatus) : -1;
    loadBox(s, kBoxes, "periodout", b.word(PeriodOut));
    for (const auto& [name, o] : kFlags)
        s.values[std::string(name)] = b.flag(o) ? 1 : 0;
    for (const StatsRow& row : kStats) {
        for (std::size_t c = 0; c < row.counts.size(); ++c)
            if (!row.counts[c].empty())
                loadBox(s, kBoxes, row.counts[c], b.byte(row.offset + kCountOffsets[c]));
        // The record keeps a sum of ratings and the box shows the average times 100: a sum of 73
        // over 10 appearances gives 7300 / 10 = 730. Testing for zero appearances avoids a
        // division by zero.
        const long long apps = b.byte(row.offset + stats::Apps), sum = b.word(row.offset + stats::RatingSum);
        loadBox(s, kBoxes, row.average, sum == 0 || apps == 0 ? 0 : sum * 100 / apps);
    }
    // The new state replaces the old one whole, so no control keeps a value from the player shown
    // before.
    state_ = std::move(s);
    return true;
}

std::string PlayerEditor::fullSquadMessage(unsigned team) const {
    return "The squad of " + gamedata::cp1252ToUtf8(game_.teamName(team)) +
           " has reached the maximum number of players." +
           " You have to choose another club for this player.";
}

// Works on the player of the last successful show(). After the checks there is no way back: each
// later step writes straight into the record, and the result is true even if the club change is
// refused.
bool PlayerEditor::confirm() {
    TPlayer* p = game_.player(current_);
    if (!p) return false;
    if (!detail::boxesInRange(state_, kBoxes, messages_)) return false;
    // Everything that can be refused is checked before anything of the record is written.
    const auto first = detail::storableName(state_, "eb_name1", "First name", p->firstName(), messages_);
    if (!first) return false;
    const auto last = detail::storableName(state_, "eb_name2", "Last name", p->lastName(), messages_);
    if (!last) return false;
    // A money box left as shown keeps the stored amount, which its range or unit may not reach.
    const bool keepWages = moneyUntouched(kBoxes, "wages"), keepValue = moneyUntouched(kBoxes, "se_value");
    const std::int64_t wages = boxValue(state_, kBoxes, "wages");
    // Amounts from 1 to 16 lie within the box's range but not within what moneyHolds accepts, so
    // the range check alone is not enough. Wages left untouched skip the test, as they are not
    // written.
    if (!keepWages && !detail::storableMoney(wages, "Wages", messages_)) return false;

    auto& b = p->block;
    p->strings = {*first, *last};
    const std::int64_t nation = valueOr(state_, "cbx_nation", -1);
    // With -1, or a position past the list's end, the stored nationality stays.
    if (nation >= 0 && static_cast<std::size_t>(nation) < nations_.size())
        b.setWord(Nationality, nations_[static_cast<std::size_t>(nation)].team);
    b.setByte(Caps, static_cast<unsigned>(boxValue(state_, kBoxes, "se_Caps")));
    b.setByte(InternationalGoals, static_cast<unsigned>(boxValue(state_, kBoxes, "se_Goals")));

    const std::int64_t club = valueOr(state_, "cbx_Team", -1);
    // Choosing the club he already has must not reach moveToClub: a squad of 32 would refuse its
    // own player, and a smaller one would move him to the end of its list.
    if (club >= 0 && static_cast<std::size_t>(club) < clubs_.size() &&
        clubs_[static_cast<std::size_t>(club)].team != b.word(Club)) {
        const unsigned to = clubs_[static_cast<std::size_t>(club)].team;
        if (!moveToClub(game_, current_, to)) {
            messages_.information(fullSquadMessage(to));
            // After a refusal the club word is still the old one, so the drop-down goes back to
            // the club he really has.
            state_.values["cbx_Team"] = choiceOf(clubs_, b.word(Club));
        }
    }

    for (const auto& d : kDates) {
        b.setByte(d.offset, static_cast<unsigned>(boxValue(state_, kBoxes, d.names[0])));
        b.setByte(d.offset + 1, static_cast<unsigned>(boxValue(state_, kBoxes, d.names[1])));
        // Takes off what show() added: 1975 is stored as 75, and the box's upper limit of 2155
        // gives 255, the most a byte holds.
        b.setByte(d.offset + 2, static_cast<unsigned>(boxValue(state_, kBoxes, d.names[2]) - 1900));
    }
    std::array<int, kPositionCount> ratings{};
    // The rating groups have no entry in kBoxes, so the range check does not cover them; a missing
    // group counts as 0 and other values are pulled into 0 to 2.
    for (std::size_t i = 0; i < ratings.size(); ++i)
        ratings[i] = static_cast<int>(std::clamp<std::int64_t>(valueOr(state_, kRatingGroups[i], 0), 0, 2));
    setRatings(*p, ratings);
    for (const auto& [name, o] : kByteBoxes)
        b.setByte(o, static_cast<unsigned>(boxValue(state_, kBoxes, name)));
    // An untouched box is not written back, since that would replace the stored amount with the
    // one fitted to the box.
    if (!keepWages) b.setMoney(Wages, wages);
    for (const auto& [name, o] : kFlags)
        b.setFlag(o, valueOr(state_, name, 0) != 0);
    // No storableMoney test is needed here: the box gives 0 or 1,000 to 50,000,000, all of which
    // moneyHolds accepts.
    if (!keepValue) b.setMoney(Value, boxValue(state_, kBoxes, "se_value") * 1000);
    // The boxes are loaded again from the record because a money field keeps only 21 significant
    // bits: a value of 49,999,000 reads back as 49,998,976.
    loadMoney(state_, kBoxes, "wages", b.money(Wages));
    loadMoney(state_, kBoxes, "se_value", b.money(Value), 1000);
    // Status and injury are written only when the choice is a valid index, so a stored byte that
    // the lists do not cover survives a confirm.
    if (const std::int64_t status = valueOr(state_, "ComboBox2", -1);
        status >= 0 && static_cast<std::size_t>(status) < kTransferStatuses.size())
        b.setByte(TransferStatus, static_cast<unsigned>(status));
    if (const std::int64_t injury = valueOr(state_, "ComboBox1", -1);
        injury >= 0 && static_cast<std::size_t>(injury) < kInjuries.size())
        b.setByte(Injury, static_cast<unsigned>(injury));
    b.setWord(PeriodOut, static_cast<unsigned>(boxValue(state_, kBoxes, "periodout")));
    for (int k = 0; k < kSkillCount; ++k)
        b.setByte(Skills + static_cast<std::size_t>(k),
                  static_cast<unsigned>(boxValue(state_, kBoxes, skillBox(k))));
    for (const StatsRow& row : kStats) {
        // The European and international rows have an empty name in the last place, so their dsp
        // byte is neither loaded nor written.
        for (std::size_t c = 0; c < row.counts.size(); ++c)
            if (!row.counts[c].empty())
                b.setByte(row.offset + kCountOffsets[c],
                          static_cast<unsigned>(boxValue(state_, kBoxes, row.counts[c])));
        // Takes the appearances from the box, not the old record, so a changed count goes into the
        // new sum.
        const std::int64_t apps = boxValue(state_, kBoxes, row.counts[0]);
        // Turns the average back into a sum: 730 with 10 appearances stores 730 * 10 / 100 = 73.
        // The largest result, 1000 * 255 / 100 = 2550, fits the word.
        b.setWord(row.offset + stats::RatingSum,
                  static_cast<unsigned>(boxValue(state_, kBoxes, row.average) * apps / 100));
    }
    game_.markChanged();
    return true;
}

// Fills the gap with the last entry instead of shifting, so the squad order is not kept: removing
// 9 from 5, 9, 12, 20 leaves 5, 20, 12. The player's own club word is not touched; moveToClub sets
// it afterwards.
bool removeFromSquad(TTeam& team, unsigned player) {
    const int count = team.editableSquadCount();
    for (int k = 1; k <= count; ++k) {
        if (team.squadEntry(k) != player) continue;
        // If he is the last entry, this writes him onto himself and the lower count alone drops
        // him. The old last place is not cleared, since readers stop at the count.
        team.setSquadEntry(k, team.squadEntry(count));
        team.block.setByte(teamField::SquadCount, static_cast<unsigned>(count - 1));
        return true;
    }
    return false;
}

bool moveToClub(Savegame& game, unsigned player, unsigned to) {
    TPlayer* p = game.player(player);
    TTeam* club = game.team(to);
    // All refusals come before the removal, so a failed move never leaves the player without a
    // squad.
    if (!p || !club || club->squadCount() >= kSquadLimit) return false;
    // The result is ignored on purpose: a released player's club word can name a team that does
    // not list him, and he can still join. A club word past the end of the table has no squad to
    // leave.
    if (TTeam* old = game.team(p->block.word(Club))) removeFromSquad(*old, player);
    // Read after the removal, so the count is right even if both clubs are the same team. A squad
    // of 31 takes him as entry 32, the last one allowed.
    const int k = club->squadCount() + 1;
    club->setSquadEntry(k, player);
    club->block.setByte(teamField::SquadCount, static_cast<unsigned>(k));
    p->block.setWord(Club, to);
    return true;
}

} // namespace savegame
