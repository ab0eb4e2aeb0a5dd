#pragma once
// The team editor TeamEditorWindow, headless: loading a team, kits, "=", Calculate, the squad with "Edit" and
// "Sack him !", and Confirm.
#include "savegame/core/Editor.h"
#include "savegame/core/TeamChoices.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace savegame {

/// State names (objectNames):
/// - texts: eb_name1, eb_Name2, eb_Name3, eb_name4, eb_Name5, eb_Name6 (area / region), eb_name7 (stadium);
///   eb_profit and eb_balance (results of Calculate, decimal);
/// - check box cb_bteam; drop-down cbx_bteam (position in bTeams(), -1 none);
/// - kit codes sb_Home1 (home shirt), sb_Home2 (home shorts), sb_Away1, sb_Away2: the stored byte - 127,
///   which may lie outside 1-45 (kitColour() then has no colour; Confirm stores a code of 1-45 as code + 127
///   and keeps the stored byte for any other code, so an unknown colour survives until a click changes it);
/// - number boxes: every entry of TeamEditor::boxes() (expenditures shown negated).
class TeamEditor : public Editor {
  public:
    TeamEditor(Savegame& game, platform::MessageService& messages) : Editor(game, messages) {}

    static std::span<const NumberBox> boxes();
    /// The hints of se_pop, se_flex and se_sup by objectName; empty for other controls.
    static std::string_view hint(std::string_view control);

    /// Showing the editor for team `number`: the squad rows, the B-team list rebuilt from the open slot,
    /// every control loaded, then Calculate. False (nothing loaded) for a number past the end of the table.
    bool show(unsigned number);

    const std::vector<TeamChoice>& bTeams() const { return bTeams_; }

    /// A row of lbx_Squad: the player's display text (UTF-8) and record number.
    struct SquadRow {
        std::string text;
        unsigned player = 0;
    };
    /// The squad entries 1 to the count (at most 32), in order.
    const std::vector<SquadRow>& squad() const { return squad_; }
    /// Rebuilds squad() from the team's record, e.g. after the player editor opened from "Edit" closed (it
    /// may have moved or renamed the player).
    void refreshSquad();

    /// bt_calc: eb_profit = the five incomes + the four expenditure boxes; eb_balance = profit + starting
    /// balance. Nothing is stored.
    void calculate();
    /// sb_equal: seaters = stadium capacity.
    void copyCapacityToSeaters();
    /// A kit button's code (sb_Home1, sb_Home2, sb_Away1, sb_Away2): a stored byte - 127, so -127 to 128.
    int kitCode(std::string_view button) const;
    /// A kit button's up or down click (button: sb_Home1, sb_Home2, sb_Away1, sb_Away2).
    void kitUp(std::string_view button);
    void kitDown(std::string_view button);

    /// "Edit" on the Squad page with row `row` (-1 = none selected): the player to open in the player
    /// editor, or nullopt after "Select a player first".
    std::optional<unsigned> editSquadPlayer(int row);
    /// "Sack him !" on row `row`: the player's club word becomes 0, his entry leaves the squad list (the
    /// last entry takes its place), the row leaves squad(); takes effect at once and sets the changed
    /// flag. False after "Select a player first" when no row is selected.
    bool sack(int row);

    /// Confirm. First checks names (at most 255 characters, code page 1252) and every money box (0, or 17
    /// and more; the expenditure boxes negated); on a refusal shows the message naming the field and stores
    /// nothing (false). Otherwise stores the seven strings, the kit bytes, popularity, flexibility, stadium,
    /// seaters, supporters, the B-team word (65535 unticked; kept when ticked with no club chosen), the
    /// starting balance, incomes and expenditures; shows the money boxes as stored and runs Calculate; sets
    /// the changed flag; true.
    bool confirm();

  private:
    std::vector<TeamChoice> bTeams_;
    std::vector<SquadRow> squad_;
};

} // namespace savegame
