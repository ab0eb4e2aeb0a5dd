/*
 * Carries one team record into control values and back. show picks the team and fills the squad
 * rows, the B-team list and the state; kit clicks, the capacity copy and calculate then change the
 * state alone. confirm finishes its checks before the first write to the record, so a refusal
 * leaves the team whole. sack is the exception to this path: it changes the player and the team at
 * once, without waiting for confirm.
 */
#include "savegame/core/TeamEditor.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/EditorSupport.h"
#include "savegame/core/KitColours.h"
#include "savegame/core/Messages.h"
#include "savegame/core/PlayerEditor.h"

#include <algorithm>
#include <array>

namespace savegame {

using namespace teamField;
using detail::boxValue;
using detail::loadBox;
using detail::valueOr;

namespace {

// Stadium and seaters move in hundreds with the arrows, amounts in thousands; any value can be typed.
constexpr NumberBox kBoxes[] = {
    {"se_pop", "Popularity", 1, 20},
    {"se_flex", "Flexibility", 1, 20},
    {"se_sup", "Supporters", 1, 255},
    {"se_std", "Stadium", 0, 16000000, 100},
    {"se_sit", "Seaters", 0, 16000000, 100},
    {"se_money1", "Starting balance", -1000000000, 1000000000, 1000},
    {"se_incom1", "Season tickets", 0, 100000000, 1000},
    {"se_incom2", "Gate receipts", 0, 100000000, 1000},
    {"se_incom3", "TV / prizes", 0, 100000000, 1000},
    {"se_incom4", "Player Sales", 0, 100000000, 1000},
    {"se_incom5", "Other income", 0, 100000000, 1000},
    {"se_expend1", "P. wages", -100000000, 0, 1000},
    {"se_expend2", "P. Bonuses", -100000000, 0, 1000},
    {"se_expend3", "P. purchases", -100000000, 0, 1000},
    {"se_expend4", "Other costs", -100000000, 0, 1000},
};
// Order matters here and in kExpenditures: entry k is loaded from and stored to the offset at
// position k of Incomes or Expenditures.
constexpr std::array<std::string_view, 5> kIncomes = {"se_incom1", "se_incom2", "se_incom3", "se_incom4",
                                                      "se_incom5"};
constexpr std::array<std::string_view, 4> kExpenditures = {"se_expend1", "se_expend2", "se_expend3",
                                                           "se_expend4"};
// Position i stands for the same string in kNames, in kNameCaptions and in the record's strings,
// so the three must keep one order.
constexpr std::array<std::string_view, TTeam::kStrings> kNames = {
    "eb_name1", "eb_Name2", "eb_Name3", "eb_name4", "eb_Name5", "eb_Name6", "eb_name7"};
constexpr std::array<std::string_view, TTeam::kStrings> kNameCaptions = {
    "Name 1", "Name 2", "Name 3", "Name 4", "Name 5", "Area / region", "Stadium"};
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kKits = {
    {{"sb_Home1", HomeShirt}, {"sb_Home2", HomeShorts}, {"sb_Away1", AwayShirt}, {"sb_Away2", AwayShorts}}};
constexpr std::array<std::pair<std::string_view, std::size_t>, 3> kByteBoxes = {
    {{"se_pop", Popularity}, {"se_flex", Flexibility}, {"se_sup", Supporters}}};

} // namespace

std::span<const NumberBox> TeamEditor::boxes() {
    return kBoxes;
}

std::string_view TeamEditor::hint(std::string_view control) {
    if (control == "se_pop") return "Popularity means : how gladly a player will come to your club !";
    if (control == "se_flex")
        return "Flexibility means : how good will your team respond when you change your system etc.";
    if (control == "se_sup")
        return "Number for supporters of your club, 10 = low 200 means : stadium has no seats left !";
    return {};
}

// Clears the rows before looking up the team, so an unknown team leaves an empty list and not the
// rows of an earlier one.
void TeamEditor::refreshSquad() {
    squad_.clear();
    const TTeam* t = game_.team(current_);
    if (!t) return;
    // Squad entries count from 1 and rows from 0, so row 0 is entry 1.
    for (int k = 1; k <= t->editableSquadCount(); ++k) {
        const unsigned number = t->squadEntry(k);
        // An entry whose player record is not found still gets a row with its number. Rows thus
        // stay in step with the entries, and such an entry can still be removed with sack.
        const TPlayer* p = game_.player(number);
        squad_.push_back(
            {p ? gamedata::cp1252ToUtf8(p->displayText()) : "(player " + std::to_string(number) + " missing)",
             number});
    }
}

bool TeamEditor::show(unsigned number) {
    const TTeam* t = game_.team(number);
    // Tested before current_ is set, so a bad number leaves the editor on the team it had.
    if (!t) return false;
    current_ = number;
    refreshSquad();
    // Rebuilt before the controls are loaded, because the position put into cbx_bteam below counts
    // in this list.
    bTeams_ = clubChoices(game_);
    const auto& b = t->block;
    EditorState s;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        s.texts[std::string(kNames[i])] = gamedata::cp1252ToUtf8(t->strings[i]);
    // A stored byte of 128 becomes code 1, and a byte of 0 becomes -127; confirm adds the 127
    // back.
    for (const auto& [name, o] : kKits)
        s.values[std::string(name)] = b.byte(o) - 127;
    for (const auto& [name, o] : kByteBoxes)
        loadBox(s, kBoxes, name, b.byte(o));
    loadBox(s, kBoxes, "se_std", b.u24(Capacity));
    loadBox(s, kBoxes, "se_sit", b.u24(Seaters));
    const unsigned bTeam = b.word(BTeam);
    // The tick depends on the word alone. A word that names no club in the list therefore gives a
    // ticked box with position -1, and confirm can keep that word.
    s.values["cb_bteam"] = bTeam != kNone ? 1 : 0;
    s.values["cbx_bteam"] = choiceOf(bTeams_, bTeam);
    loadMoney(s, kBoxes, "se_money1", b.money(StartingBalance));
    for (std::size_t k = 0; k < kIncomes.size(); ++k)
        loadMoney(s, kBoxes, kIncomes[k], b.money(Incomes[k]));
    // The sign -1 turns a stored expenditure of 5000 into -5000 in its box; confirm turns it back
    // with the same sign.
    for (std::size_t k = 0; k < kExpenditures.size(); ++k)
        loadMoney(s, kBoxes, kExpenditures[k], b.money(Expenditures[k]), -1);
    // The state goes in whole before calculate runs, since calculate writes its two result texts
    // into state_ and this move would wipe them.
    state_ = std::move(s);
    calculate();
    return true;
}

void TeamEditor::calculate() {
    long long profit = 0;
    // From the stored amounts of the boxes left as shown, which their ranges may not reach.
    for (auto name : kIncomes)
        profit += moneyAmount(kBoxes, name);
    // Expenditures are already negative here, so they are added: incomes of 5000 and expenditures
    // of -2000 give a profit of 3000, and a starting balance of 1000 makes the balance 4000.
    for (auto name : kExpenditures)
        profit += moneyAmount(kBoxes, name);
    state_.texts["eb_profit"] = std::to_string(profit);
    state_.texts["eb_balance"] = std::to_string(profit + moneyAmount(kBoxes, "se_money1"));
}

void TeamEditor::copyCapacityToSeaters() {
    state_.values["se_sit"] = boxValue(state_, kBoxes, "se_std");
}

int TeamEditor::kitCode(std::string_view button) const {
    // The limits are those of a stored byte less 127, from 0 - 127 to 255 - 127. A button missing
    // from the state counts as code 0.
    return static_cast<int>(std::clamp<std::int64_t>(valueOr(state_, button, 0), -127, 128));
}

void TeamEditor::kitUp(std::string_view button) {
    state_.values[std::string(button)] = nextKitCode(kitCode(button));
}
void TeamEditor::kitDown(std::string_view button) {
    state_.values[std::string(button)] = previousKitCode(kitCode(button));
}

std::optional<unsigned> TeamEditor::editSquadPlayer(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= squad_.size()) {
        messages_.information(kSelectPlayerFirst);
        return std::nullopt;
    }
    return squad_[static_cast<std::size_t>(row)].player;
}

bool TeamEditor::sack(int row) {
    TTeam* t = game_.team(current_);
    if (!t || row < 0 || static_cast<std::size_t>(row) >= squad_.size()) {
        messages_.information(kSelectPlayerFirst);
        return false;
    }
    // Read out before refreshSquad below rebuilds the rows that hold the number.
    const unsigned player = squad_[static_cast<std::size_t>(row)].player;
    // Club word 0 and no squad entry: the game's mark of a released player.
    if (TPlayer* p = game_.player(player)) p->block.setWord(playerField::Club, 0);
    removeFromSquad(*t, player);
    // Removing an entry can move another into its place, so the rows are rebuilt from the record
    // and not just shortened by one.
    refreshSquad();
    game_.markChanged();
    return true;
}

bool TeamEditor::confirm() {
    TTeam* t = game_.team(current_);
    if (!t) return false;
    // From here to the last storable call nothing is written to the record; each failed check
    // returns false with the record as it was.
    if (!detail::boxesInRange(state_, kBoxes, messages_) ||
        !detail::linkChosen(state_, "cb_bteam", "cbx_bteam", t->block.word(BTeam), "B-Team", messages_))
        return false;
    // The names are gathered aside, because a later name or a money box may still be refused.
    std::array<std::string, TTeam::kStrings> names;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // No value means the name was refused. The record's present string goes in along with the
        // typed one.
        auto name = detail::storableName(state_, kNames[i], kNameCaptions[i], t->strings[i], messages_);
        if (!name) return false;
        names[i] = std::move(*name);
    }
    // A money box left as shown keeps the stored amount, which its range may not reach.
    auto storable = [&](std::string_view name, std::int64_t sign) {
        return moneyUntouched(kBoxes, name) ||
               detail::storableMoney(sign * boxValue(state_, kBoxes, name), boxNamed(kBoxes, name).caption,
                                     messages_);
    };
    if (!storable("se_money1", 1)) return false;
    for (auto name : kIncomes)
        if (!storable(name, 1)) return false;
    // Checked with the sign it will be stored with: a box of -5000 is tested as 5000.
    for (auto name : kExpenditures)
        if (!storable(name, -1)) return false;

    auto& b = t->block;
    t->strings = std::move(names);
    // Code 1 is stored as byte 128 and code 45 as 172. A code without a colour skips the write, so
    // the byte in the record survives.
    for (const auto& [name, o] : kKits)
        if (const int code = kitCode(name); kitColour(code)) b.setByte(o, static_cast<unsigned>(code + 127));
    for (const auto& [name, o] : kByteBoxes)
        b.setByte(o, static_cast<unsigned>(boxValue(state_, kBoxes, name)));
    b.setU24(Capacity, static_cast<std::uint32_t>(boxValue(state_, kBoxes, "se_std")));
    b.setU24(Seaters, static_cast<std::uint32_t>(boxValue(state_, kBoxes, "se_sit")));
    // Three outcomes: unticked writes kNone, ticked with a valid position writes that club's
    // number, and ticked without one leaves the word as it stands.
    if (valueOr(state_, "cb_bteam", 0) == 0) {
        b.setWord(BTeam, kNone);
    } else if (const std::int64_t chosen = valueOr(state_, "cbx_bteam", -1);
               chosen >= 0 && static_cast<std::size_t>(chosen) < bTeams_.size()) {
        b.setWord(BTeam, bTeams_[static_cast<std::size_t>(chosen)].team);
    }
    // Writes an edited amount, then loads the box again from the record, so the box shows what was
    // really stored. The untouched test has to come before that reload, as it asks about the box
    // as the user left it.
    auto store = [&](std::string_view name, std::size_t offset, std::int64_t sign) {
        if (!moneyUntouched(kBoxes, name)) b.setMoney(offset, sign * boxValue(state_, kBoxes, name));
        loadMoney(state_, kBoxes, name, b.money(offset), sign);
    };
    store("se_money1", StartingBalance, 1);
    for (std::size_t k = 0; k < kIncomes.size(); ++k)
        store(kIncomes[k], Incomes[k], 1);
    for (std::size_t k = 0; k < kExpenditures.size(); ++k)
        store(kExpenditures[k], Expenditures[k], -1);
    // Runs after the reloads so that profit and balance follow the amounts now in the record.
    calculate();
    game_.markChanged();
    return true;
}

} // namespace savegame
