/*
 * Holds the byte maps of the four player record forms and picks one for a format. The three split
 * forms share the rows built by splitRows, while the single-file form has its own table. Reading
 * and writing in PlayerFile.cpp go through the same table, so a changed offset affects both
 * directions at once.
 */
#include "gamedata/PlayerLayouts.h"

#include "gamedata/LayoutTable.h"

namespace gamedata {

namespace {

using P = PlayerRecord;

// Split form; R is 2 when the reputation pair is present (versions 47 and 48), else 0.
template <std::size_t R> constexpr auto splitRows() {
    // Up to PlayerPotential the offsets are the same in all split forms. From PlayerAggression on
    // they move: 167 without the pair, 169 with it. The reputation has no row here, so R = 2
    // leaves bytes 167 and 168 uncovered until a row for them is joined.
    return std::array{
        TQ_FIELD(P, PlayerFirstName, 0, Text),
        TQ_FIELD(P, PlayerSecondName, 30, Text),
        TQ_FIELD(P, PlayerNation, 65, Text),
        TQ_FIELD(P, PlayerCaps, 100, Byte),
        TQ_FIELD(P, PlayerGoals, 101, Byte),
        TQ_FIELD(P, PlayerClub, 102, Text),
        TQ_FIELD(P, PlayerUnavailable, 137, Byte),
        TQ_FIELD(P, PlayerDataSet, 138, Byte),
        TQ_FIELD(P, PlayerBirthdate, 139, Text),
        TQ_FIELD(P, PlayerAge, 152, Byte),
        TQ_FIELD(P, PlayerGoalkeeper, 153, Byte),
        TQ_FIELD(P, PlayerSweeper, 154, Byte),
        TQ_FIELD(P, PlayerDefender, 155, Byte),
        TQ_FIELD(P, PlayerAnchor, 156, Byte),
        TQ_FIELD(P, PlayerMidfielder, 157, Byte),
        TQ_FIELD(P, PlayerSupport, 158, Byte),
        TQ_FIELD(P, PlayerAttacker, 159, Byte),
        TQ_FIELD(P, PLayerRight, 160, Byte),
        TQ_FIELD(P, PlayerLeft, 161, Byte),
        TQ_FIELD(P, PlayerCenter, 162, Byte),
        TQ_FIELD(P, PlayerAbility, 163, Pair),
        TQ_FIELD(P, PlayerPotential, 165, Pair),
        TQ_FIELD(P, PlayerAggression, 167 + R, Byte),
        TQ_FIELD(P, PlayerBigOccasion, 168 + R, Byte),
        TQ_FIELD(P, PlayerCharacter, 169 + R, Byte),
        TQ_FIELD(P, PlayerConsistency, 170 + R, Byte),
        TQ_FIELD(P, PlayerCreativity, 171 + R, Byte),
        TQ_FIELD(P, PlayerDetermination, 172 + R, Byte),
        TQ_FIELD(P, PlayerDirtyness, 173 + R, Byte),
        TQ_FIELD(P, PlayerDribbling, 174 + R, Byte),
        TQ_FIELD(P, PlayerFlair, 175 + R, Byte),
        TQ_FIELD(P, PlayerHeading, 176 + R, Byte),
        TQ_FIELD(P, PlayerInfluence, 177 + R, Byte),
        TQ_FIELD(P, PlayerInjProneness, 178 + R, Byte),
        TQ_FIELD(P, PlayerIntelligence, 179 + R, Byte),
        TQ_FIELD(P, PlayerMarking, 180 + R, Byte),
        TQ_FIELD(P, PlayerOffTheBall, 181 + R, Byte),
        TQ_FIELD(P, PlayerPace, 182 + R, Byte),
        TQ_FIELD(P, PlayerPassing, 183 + R, Byte),
        TQ_FIELD(P, PlayerPositioning, 184 + R, Byte),
        TQ_FIELD(P, PlayerSetPieces, 185 + R, Byte),
        TQ_FIELD(P, PlayerShooting, 186 + R, Byte),
        TQ_FIELD(P, PlayerStamina, 187 + R, Byte),
        TQ_FIELD(P, PlayerStrength, 188 + R, Byte),
        TQ_FIELD(P, PlayerTackling, 189 + R, Byte),
        TQ_FIELD(P, PlayerTechnique, 190 + R, Byte),
    };
}

constexpr auto kSplitOther = splitRows<0>();
// Fills the gap that R = 2 opens. The row comes last though its bytes lie in the middle, since
// each row carries its own offset. PlayerTechnique at 192 ends the record.
constexpr auto kSplit47 = table::join(splitRows<2>(), std::array{TQ_FIELD(P, PlayerReputation, 167, Pair)});
// The kept bytes run to the end of the record, 193 + 22 = 215, and their count matches the size of
// KeptBytes.
constexpr auto kSplit48 = table::join(kSplit47, std::array{TQ_KEPT(P, 193, 22)});

// Not just a shifted split table: the UID moves the names up by 4, two dates take the place of
// PlayerUnavailable and PlayerDataSet, PlayerAdaptability is added and PlayerIntelligence has no
// row. PlayerPotential is stored as PairMinusOne here but as Pair in the split forms, so record
// bytes cannot be carried from one form to the other.
constexpr auto kSingle = std::array{
    TQ_FIELD(P, PlayerUID, 0, Quad),
    TQ_FIELD(P, PlayerFirstName, 4, Text),
    TQ_FIELD(P, PlayerSecondName, 34, Text),
    TQ_FIELD(P, PlayerNation, 69, Text),
    TQ_FIELD(P, PlayerCaps, 104, Byte),
    TQ_FIELD(P, PlayerGoals, 105, Byte),
    TQ_FIELD(P, PlayerClub, 106, Text),
    TQ_FIELD(P, PlayerDateJoined, 141, Text),
    TQ_FIELD(P, PlayerContractEnds, 151, Text),
    TQ_FIELD(P, PlayerBirthdate, 161, Text),
    TQ_FIELD(P, PlayerAge, 174, Byte),
    TQ_FIELD(P, PlayerGoalkeeper, 175, Byte),
    TQ_FIELD(P, PlayerSweeper, 176, Byte),
    TQ_FIELD(P, PlayerDefender, 177, Byte),
    TQ_FIELD(P, PlayerAnchor, 178, Byte),
    TQ_FIELD(P, PlayerMidfielder, 179, Byte),
    TQ_FIELD(P, PlayerSupport, 180, Byte),
    TQ_FIELD(P, PlayerAttacker, 181, Byte),
    TQ_FIELD(P, PLayerRight, 182, Byte),
    TQ_FIELD(P, PlayerLeft, 183, Byte),
    TQ_FIELD(P, PlayerCenter, 184, Byte),
    TQ_FIELD(P, PlayerAbility, 185, Pair),
    TQ_FIELD(P, PlayerPotential, 187, PairMinusOne),
    TQ_FIELD(P, PlayerReputation, 189, Pair),
    TQ_FIELD(P, PlayerAdaptability, 191, Byte),
    TQ_FIELD(P, PlayerAggression, 192, Byte),
    TQ_FIELD(P, PlayerBigOccasion, 193, Byte),
    TQ_FIELD(P, PlayerCharacter, 194, Byte),
    TQ_FIELD(P, PlayerConsistency, 195, Byte),
    TQ_FIELD(P, PlayerCreativity, 196, Byte),
    TQ_FIELD(P, PlayerDetermination, 197, Byte),
    TQ_FIELD(P, PlayerDirtyness, 198, Byte),
    TQ_FIELD(P, PlayerDribbling, 199, Byte),
    TQ_FIELD(P, PlayerFlair, 200, Byte),
    TQ_FIELD(P, PlayerHeading, 201, Byte),
    TQ_FIELD(P, PlayerInfluence, 202, Byte),
    TQ_FIELD(P, PlayerInjProneness, 203, Byte),
    TQ_FIELD(P, PlayerMarking, 204, Byte),
    TQ_FIELD(P, PlayerOffTheBall, 205, Byte),
    TQ_FIELD(P, PlayerPace, 206, Byte),
    TQ_FIELD(P, PlayerPassing, 207, Byte),
    TQ_FIELD(P, PlayerPositioning, 208, Byte),
    TQ_FIELD(P, PlayerSetPieces, 209, Byte),
    TQ_FIELD(P, PlayerShooting, 210, Byte),
    TQ_FIELD(P, PlayerStamina, 211, Byte),
    TQ_FIELD(P, PlayerStrength, 212, Byte),
    TQ_FIELD(P, PlayerTackling, 213, Byte),
    TQ_FIELD(P, PlayerTechnique, 214, Byte),
};

const Layout kSplitOtherLayout{"players split, 191 bytes", 191, kSplitOther};
const Layout kSplit47Layout{"players split, version 47, 193 bytes", 193, kSplit47};
const Layout kSplit48Layout{"players split, version 48, 215 bytes", 215, kSplit48};
// Same size as the version 48 split record but with other offsets, so the record size alone cannot
// tell the two apart.
const Layout kSingleLayout{"players.db1, 215 bytes", 215, kSingle};

// A new form needs an entry here as well as a branch in playerLayout; neither is derived from the
// other.
const Layout* const kAll[] = {&kSplitOtherLayout, &kSplit47Layout, &kSplit48Layout, &kSingleLayout};

} // namespace

const Layout& playerLayout(bool singleFilePlayers, std::uint8_t playerVersion) {
    if (singleFilePlayers) return kSingleLayout;
    if (playerVersion == 48) return kSplit48Layout;
    if (playerVersion == 47) return kSplit47Layout;
    // Any split version other than 47 and 48 ends up here, for example 46; no version is refused
    // in this function.
    return kSplitOtherLayout;
}

std::span<const Layout* const> allPlayerLayouts() {
    return kAll;
}

} // namespace gamedata
