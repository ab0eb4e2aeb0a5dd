#pragma once
#include "dbeditor/core/PlayerTypeTable.h"
#include "gamedata/Records.h"
#include "platform/Random.h"

#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace dbeditor {

/// The player descriptions of the wizard's "&Descriptions" list, in the order of pcwizard.def's columns.
extern const std::array<std::string_view, kPlayerTypes> kPlayerDescriptions;

/// A check box of the wizard: its objectName and caption.
struct WizardOption {
    std::string_view name;
    std::string_view caption;
};
/// The check boxes of "&Weaknesses", "&Strengths" and "&Experience", in the order the wizard applies them
/// (which is the order they stand on their tabs, but for "Greedy").
const std::vector<WizardOption>& wizardWeaknesses();
const std::vector<WizardOption>& wizardStrengths();
const std::vector<WizardOption>& wizardExperience();

/// What the user chose in the wizard.
struct WizardChoices {
    int description = 0;                        ///< position in kPlayerDescriptions
    std::set<std::string, std::less<>> checked; ///< objectNames of the checked boxes
};

/// The new player: an empty record with the description's positions and sides, the 28 attributes of its
/// column in the type table, then the checked weaknesses, strengths and experience options applied in that
/// order, every draw from `random`.
gamedata::PlayerRecord generatePlayer(const PlayerTypeTable& table, const WizardChoices& choices,
                                      platform::Random& random);

} // namespace dbeditor
