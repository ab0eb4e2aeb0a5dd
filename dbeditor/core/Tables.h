#pragma once
#include "dbeditor/core/RecordTable.h"
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"
#include "gamedata/SourceImages.h"
#include "gamedata/UidFreeList.h"

#include <string>
#include <string_view>

namespace dbeditor {

inline constexpr int kContinents = 6;            // Europe, Africa, Asia, Oceania, South America, CONCACAF
inline constexpr int kFirstContinentSlot = 2301; // team slots 2301-2306 hold the continent names

/// The four tables of the data set and the UID free lists.
struct Tables {
    RecordTable<gamedata::PlayerRecord> PlayerTable{gamedata::kPlayerCapacity};
    RecordTable<gamedata::TeamRecord> TeamTable{gamedata::kTeamCapacity,
                                                gamedata::kTeamCapacity + kContinents};
    RecordTable<gamedata::ManagerRecord> ManagerTable{gamedata::kManagerCapacity};
    RecordTable<gamedata::HistoryRecord> HistoryTable{gamedata::kHistoryCapacity};

    gamedata::UidFreeList PlayerUidFreeList{20000};
    gamedata::UidFreeList TeamUidFreeList{2300};
    gamedata::UidFreeList ManagerUidFreeList{1000};

    /// The bytes of the files the tables were loaded from: a save writes each record nobody changed from
    /// them.
    gamedata::SourceImages Sources;

    /// Continent name i (0-5), as 1252 bytes up to the first zero.
    std::string_view languageReplacement(int i) const {
        return gamedata::textOf(TeamTable[kFirstContinentSlot + i].TeamLongName[0]);
    }
    void setLanguageReplacement(int i, std::string_view bytes) {
        gamedata::setText(TeamTable[kFirstContinentSlot + i].TeamLongName[0], bytes);
    }
};

} // namespace dbeditor
