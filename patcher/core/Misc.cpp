/*
 * Moves six texts between ExeData and the form by position: text i belongs to row i of kMiscBoxes,
 * so both directions walk that same table.
 */
#include "patcher/core/Misc.h"

namespace patcher {

const std::array<MiscBox, 6> kMiscBoxes = {{
    {"Text2", "Button name:", "AboutButtonName", 11},
    {"Text3", "Title:", "AboutTitle", 37},
    {"Text1", "Text:", "AboutText", 334},
    {"Text4", "Champions league winner:", "ChampionsLeagueWinner", 8},
    {"Text5", "CWC winner:*", "CwcWinner", 9},
    {"Text6", "UEFA cup winner:", "UefaCupWinner", 7},
}};

MiscTexts miscOpen(const ExeData& data) {
    MiscTexts out;
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i)
        out[i] = shownText(data.value(kMiscBoxes[i].field));
    return out;
}

// Texts are stored as given: maxLength is not applied here.
void miscDone(const MiscTexts& texts, ExeData& data) {
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i)
        data.value(kMiscBoxes[i].field) = texts[i];
}

} // namespace patcher
