#pragma once
#include "dbeditor/core/Page.h"
#include "gamedata/Records.h"

namespace dbeditor {

/// The four copy buffers of Copy and Paste: whole records, all zero until the first Copy. The history buffer
/// holds its own copies of the season entries.
struct CopyBuffers {
    gamedata::PlayerRecord player;
    gamedata::TeamRecord team;
    gamedata::ManagerRecord manager;
    gamedata::HistoryRecord history;

    /// A buffer counts as filled when its key text does not start with a zero byte: the second name of a
    /// player or manager, the (UK) long name of a team, the name of a history.
    bool filled(Page page) const {
        switch (page) {
        case Page::Players:
            return player.PlayerSecondName[0] != '\0';
        case Page::Teams:
            return team.TeamLongName[0][0] != '\0';
        case Page::Managers:
            return manager.ManagerSecondName[0] != '\0';
        case Page::Histories:
            return history.HistoryName[0] != '\0';
        default:
            return false;
        }
    }
};

} // namespace dbeditor
