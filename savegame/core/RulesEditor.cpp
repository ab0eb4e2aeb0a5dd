/*
 * Moves eight values between a match type's block and the editor's number boxes. show() selects a
 * record and fills the state from it; confirm() checks that state and writes it back to the record
 * selected last. Two tables pair box names with block offsets and drive both directions, so a box
 * is loaded and stored at the same place.
 */
#include "savegame/core/RulesEditor.h"

#include "savegame/core/EditorSupport.h"
#include "savegame/core/Money.h"

#include <array>

namespace savegame {

using namespace ruleField;
using detail::boxValue;
using detail::loadBox;

namespace {

// A bonus box reaches every amount a money field holds; the arrows move it in thousands.
constexpr NumberBox kBoxes[] = {
    {"se1", "Subs that may be named", 0, 5},
    {"se2", "Subs that may be used", 0, 5},
    {"se3", "Foreigners that may be named", 0, 16},
    {"se4", "Foreigners that may be used", 0, 16},
    {"se5", "Qualifying for next round", 0, kMoneyMax, 1000},
    {"se6", "Winning a match", 0, kMoneyMax, 1000},
    {"se7", "Ending in position", 0, kMoneyMax, 1000},
    {"se8", "Winning the cup", 0, kMoneyMax, 1000},
};
// Each name here and in kBonuses must also be in kBoxes, which gives its range and caption.
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kBytes = {
    {{"se1", SubsNamed}, {"se2", SubsUsed}, {"se3", ForeignersNamed}, {"se4", ForeignersUsed}}};
constexpr std::array<std::pair<std::string_view, std::size_t>, 4> kBonuses = {
    {{"se5", QualifyBonus}, {"se6", WinBonus}, {"se7", PositionBonus}, {"se8", CupBonus}}};

} // namespace

std::span<const NumberBox> RulesEditor::boxes() {
    return kBoxes;
}

bool RulesEditor::show(unsigned number) {
    // Leaves the earlier selection and its state in place.
    if (number >= game_.rules().size()) return false;
    current_ = number;
    const auto& b = game_.rules()[number].block;
    EditorState s;
    for (const auto& [name, o] : kBytes)
        loadBox(s, kBoxes, name, b.byte(o));
    for (const auto& [name, o] : kBonuses)
        loadMoney(s, kBoxes, name, b.money(o));
    // Built aside and moved in whole, so nothing of the match type shown before remains.
    state_ = std::move(s);
    return true;
}

bool RulesEditor::confirm() {
    // Opening another slot replaces the table, so the number selected earlier may now be past its
    // end.
    if (current_ >= game_.rules().size()) return false;
    if (!detail::boxesInRange(state_, kBoxes, messages_)) return false;
    // A bonus left as shown keeps the stored amount, which may lie beyond the box's range.
    for (const auto& [name, o] : kBonuses)
        if (!moneyUntouched(kBoxes, name) &&
            !detail::storableMoney(boxValue(state_, kBoxes, name), boxNamed(kBoxes, name).caption, messages_))
            return false;
    // All checks come before this first write, so a refusal leaves the record unchanged.
    auto& b = game_.rules()[current_].block;
    for (const auto& [name, o] : kBytes)
        b.setByte(o, static_cast<unsigned>(boxValue(state_, kBoxes, name)));
    for (const auto& [name, o] : kBonuses) {
        if (!moneyUntouched(kBoxes, name)) b.setMoney(o, boxValue(state_, kBoxes, name));
        // Read back because the field can hold less than was typed: 2097153 needs 22 bits and
        // returns as 2097152.
        loadMoney(state_, kBoxes, name, b.money(o));
    }
    // Set even if no value differs, so closing will then ask about saving.
    game_.markChanged();
    return true;
}

} // namespace savegame
