/*
 * Describes the two on-disk shapes of a manager record as constant tables of rows, each tying a
 * ManagerRecord field to a byte offset and a storage kind. managerLayout picks one of them for a
 * given file form, and allManagerLayouts lists both.
 */
#include "gamedata/ManagerLayouts.h"

#include "gamedata/LayoutTable.h"

namespace gamedata {

namespace {

using M = ManagerRecord;

// Rows are packed without gaps, so each offset is the previous one plus its width: ManagerFavoured
// at 91 takes 35 bytes, which puts ManagerAbility at 126.
constexpr auto k241 = std::array{
    TQ_FIELD(M, ManagerFirstName, 0, Text),    TQ_FIELD(M, ManagerSecondName, 20, Text),
    TQ_FIELD(M, ManagerNation, 55, Text),      TQ_FIELD(M, ManagerYears, 90, Byte),
    TQ_FIELD(M, ManagerFavoured, 91, Text),    TQ_FIELD(M, ManagerAbility, 126, Pair),
    TQ_FIELD(M, ManagerReputation, 128, Pair), TQ_FIELD(M, ManagerFormation, 130, Text),
    TQ_FIELD(M, ManagerStyle, 140, Text),      TQ_FIELD(M, ManagerManClub, 150, Text),
    TQ_FIELD(M, ManagerAppClub, 185, Text),    TQ_FIELD(M, ManagerManInt, 195, Text),
    TQ_FIELD(M, ManagerAppInt, 230, Text),     TQ_FIELD(M, ManagerPlayer, 240, Byte),
};

// The UID moves the leading fields up by 4, and the ManagerJudgment pair moves those after it up
// by 6: ManagerReputation goes from 128 to 134.
constexpr auto k248 = std::array{
    TQ_FIELD(M, ManagerUID, 0, Quad),          TQ_FIELD(M, ManagerFirstName, 4, Text),
    TQ_FIELD(M, ManagerSecondName, 24, Text),  TQ_FIELD(M, ManagerNation, 59, Text),
    TQ_FIELD(M, ManagerYears, 94, Byte),       TQ_FIELD(M, ManagerFavoured, 95, Text),
    TQ_FIELD(M, ManagerAbility, 130, Pair),    TQ_FIELD(M, ManagerJudgment, 132, Pair),
    TQ_FIELD(M, ManagerReputation, 134, Pair), TQ_FIELD(M, ManagerFormation, 136, Text),
    TQ_FIELD(M, ManagerStyle, 146, Text),      TQ_FIELD(M, ManagerManClub, 156, Text),
    TQ_FIELD(M, ManagerAppClub, 191, Text),    TQ_FIELD(M, ManagerManInt, 201, Text),
    TQ_FIELD(M, ManagerAppInt, 236, Text),     TQ_FIELD(M, ManagerPlayer, 246, Byte),
    TQ_FIELD(M, ManagerBoardConf, 247, Byte),
};

const Layout kL241{"mgdata 241 bytes", 241, k241};
const Layout kL248{"mgdata 248 bytes, with UIDs", 248, k248};
const Layout* const kAll[] = {&kL241, &kL248};

} // namespace

const Layout& managerLayout(bool managerUidForm) {
    return managerUidForm ? kL248 : kL241;
}

std::span<const Layout* const> allManagerLayouts() {
    return kAll;
}

} // namespace gamedata
