#pragma once
// The player editor's boxes over a players.db1 record (215 bytes, version byte 48), and "Make Perfect".
#include "enhanced/core/RecordForm.h"

namespace enhanced {

const RecordForm& playerForm();

/// The rating boxes with best values, as "Make Perfect" fills them (nothing is stored until a save):
/// ability, potential and reputation 255; character, dirtyness and injury proneness 1 (lower is better
/// there); every other rating 20.
PageState makePerfect();

} // namespace enhanced
