#pragma once
// The player editor PlayerEditorWindow, headless: loading a player into the controls' state, and Confirm.
#include "savegame/core/Editor.h"
#include "savegame/core/TeamChoices.h"

#include <span>
#include <string>
#include <vector>

namespace savegame {

/// State names (objectNames):
/// - texts: eb_name1, eb_name2;
/// - drop-downs: cbx_nation (position in nations()), cbx_Team (position in clubs()), ComboBox1 (injury
///   index into kInjuries), ComboBox2 (transfer status index); -1 = none;
/// - rating groups rg_gk, rg_swp, rg_def, rg_anch, rg_mid, rg_sup, rg_att, rg_right, rg_left, rg_center: 0-2;
/// - check boxes CheckBox1 to CheckBox12: 0 or 1;
/// - number boxes: every entry of PlayerEditor::boxes().
class PlayerEditor : public Editor {
  public:
    PlayerEditor(Savegame& game, platform::MessageService& messages) : Editor(game, messages) {}

    /// Every number box with its caption and range (years: 1900-2155, as a byte year can hold them).
    static std::span<const NumberBox> boxes();
    /// The objectNames of the rating groups in the order of Position.
    static std::span<const std::string_view> ratingGroups();

    /// Showing the editor for player `number`: rebuilds the choice lists from the open slot (so they follow
    /// renames and the slot opened), then loads every control, values pulled into their boxes' ranges.
    /// A reference word that names no entry leaves its drop-down at -1. False (and nothing loaded) for a
    /// number past the end of the players table.
    bool show(unsigned number);

    /// The items of cbx_nation and cbx_Team.
    const std::vector<TeamChoice>& nations() const { return nations_; }
    const std::vector<TeamChoice>& clubs() const { return clubs_; }

    /// Confirm. First checks what could be refused (a name over 255 characters or with a character code
    /// page 1252 lacks, wages the money field cannot hold) and on a refusal shows the message naming the
    /// field and stores nothing (false). Otherwise stores the names, the nationality (kept when none is
    /// chosen), the club change (refused with the full-squad message when the new club has 32 or more;
    /// cbx_Team is then set back to the stored club), and every other field; sets the changed flag; true.
    /// A refused club change still stores the rest, and still returns true.
    bool confirm();

    /// The full-squad message for club `team`.
    std::string fullSquadMessage(unsigned team) const;

  private:
    std::vector<TeamChoice> nations_;
    std::vector<TeamChoice> clubs_;
};

/// Moves player `player` from his stored club to club `to` keeping both squad lists in step: his first entry
/// in the old club's squad (entries 1 to the count, at most 32) is overwritten by its last entry and the
/// count lowered; he is appended to the new club's squad. False, and nothing changed, when `to` names no team
/// or its squad already holds 32 or more.
bool moveToClub(Savegame& game, unsigned player, unsigned to);

/// Removes player `player` from team `team`'s squad list the same way; false when the list does not hold him.
bool removeFromSquad(TTeam& team, unsigned player);

} // namespace savegame
