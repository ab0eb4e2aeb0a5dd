/*
 * Builds one constant description for each of the player, team and manager files and hands it out
 * by editor. Each builder gives a format mark to the gamedata detection, takes the header and
 * record sizes it fills in, and adds the search bounds, the texts and the field layout. The first
 * call of recordKind builds the three together; they last until the program ends, so a caller may
 * keep the reference.
 */
#include "enhanced/core/RecordKind.h"

#include "enhanced/core/Messages.h"

#include "gamedata/DataSetFormat.h"
#include "gamedata/Detection.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/TeamLayouts.h"

#include <stdexcept>

namespace enhanced {

namespace {

// Sizes come from the database formats' own detection, fed the mark that selects each layout.
RecordKind players() {
    gamedata::PlayerFormat f;
    gamedata::setPlayerSizes(f, 48);
    return {EditorKind::Player,
            48,
            f.headerSize,
            f.recordSize,
            140,
            137,
            text::kPlayerNotFound,
            "players.db1",
            "player",
            &gamedata::playerLayout(true, 48)};
}

RecordKind teams() {
    gamedata::TeamFormat f;
    const std::byte mark[] = {std::byte{44}};
    // Has to run before the return, which takes the record size from f twice: for the description
    // and to choose the layout.
    gamedata::classifyTeamFile(mark, f);
    return {EditorKind::Team,
            44,
            f.headerSize,
            f.recordSize,
            643,
            339,
            text::kNoMatch,
            "tmdata.db1",
            "team",
            &gamedata::teamLayout(true, false, f.recordSize)};
}

RecordKind managers() {
    gamedata::ManagerFormat f;
    const std::byte mark[] = {std::byte{17}};
    gamedata::classifyManagerFile(mark, f);
    return {EditorKind::Manager,
            17,
            f.headerSize,
            f.recordSize,
            232,
            230,
            text::kNoMatch,
            "mgdata.db1",
            "manager",
            &gamedata::managerLayout(true)};
}

} // namespace

const RecordKind& recordKind(EditorKind editor) {
    static const RecordKind kPlayers = players();
    static const RecordKind kTeams = teams();
    static const RecordKind kManagers = managers();
    // There is no default, so a compiler can warn when a new editor is missing here. None and
    // History leave the switch and reach the throw.
    switch (editor) {
    case EditorKind::Player:
        return kPlayers;
    case EditorKind::Team:
        return kTeams;
    case EditorKind::Manager:
        return kManagers;
    case EditorKind::None:
    case EditorKind::History:
        break;
    }
    throw std::logic_error("no record file for this editor");
}

} // namespace enhanced
