#pragma once
// The match rules editor MatchRulesEditorWindow, headless.
#include "savegame/core/Editor.h"

#include <span>

namespace savegame {

/// State names: number boxes se1 to se8 (boxes()): subs named and used (0-5), foreigners named and used
/// (0-16), the four bonuses (money, 0 to kMoneyMax, stepping by 1000).
class RulesEditor : public Editor {
  public:
    RulesEditor(Savegame& game, platform::MessageService& messages) : Editor(game, messages) {}

    static std::span<const NumberBox> boxes();

    /// Loads match type `number`; false (nothing loaded) past the end of the table.
    bool show(unsigned number);

    /// Confirm: a bonus the money field cannot hold (1 to 16) is refused naming the field, and nothing is
    /// stored (false); otherwise stores all eight, shows the bonuses as stored (an amount above 2097151 keeps
    /// its top 21 significant bits) and sets the changed flag.
    bool confirm();
};

} // namespace savegame
