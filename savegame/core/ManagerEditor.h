#pragma once
// The manager editor ManagerEditorWindow, headless, and the relinking of managers and teams.
#include "savegame/core/Editor.h"
#include "savegame/core/TeamChoices.h"

#include <span>
#include <vector>

namespace savegame {

/// State names (objectNames): texts eb_name1, eb_name2; drop-downs cbx_nation (nations()), cbx_Team1
/// (clubs()), cbx_Team2 (countries()), -1 none; check boxes cb_Team1 ("Managing club"), cb_Team2
/// ("Managing country"); number boxes se_Years and se_Reputation (0-255).
class ManagerEditor : public Editor {
  public:
    ManagerEditor(Savegame& game, platform::MessageService& messages) : Editor(game, messages) {}

    static std::span<const NumberBox> boxes();

    /// Rebuilds the three choice lists from the open slot and loads manager `number`. False (nothing
    /// loaded) for a number past the end of the table.
    bool show(unsigned number);

    const std::vector<TeamChoice>& nations() const { return nations_; }
    const std::vector<TeamChoice>& clubs() const { return clubs_; }
    const std::vector<TeamChoice>& countries() const { return nations_; }

    /// Confirm: names (refused as in the other editors, nothing stored), nationality (kept when none is
    /// chosen), relinks the club then the country (a ticked box with no entry chosen keeps that link),
    /// years and reputation; sets the changed flag.
    bool confirm();

  private:
    std::vector<TeamChoice> nations_;
    std::vector<TeamChoice> clubs_;
};

/// Relinks manager word `word` (managerField::Club or managerField::Country) of manager `manager` to team
/// `to` (kNone for none), keeping both sides in step: the old team loses its manager word (when it names
/// this manager); a manager the new team had loses his link to it; the new team's manager word becomes
/// `manager`. Words past the end of their tables are never followed.
void relinkManager(Savegame& game, unsigned manager, std::size_t word, unsigned to);

} // namespace savegame
