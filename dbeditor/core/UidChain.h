#pragma once
#include "gamedata/UidFreeList.h"

#include <optional>

namespace dbeditor {

// Handing out and giving back unique IDs through a free list (head in entry 0, "x" for an ID in use, each
// free ID naming the next higher free one).

/// The free ID the head names, or nullopt when it names none; nothing changes.
std::optional<int> nextUid(const gamedata::UidFreeList& list);

/// The head's ID, now marked in use, the head moved on to the next free ID; nullopt when the head names no
/// free ID (empty, or left behind by IDs typed on the pages), and then nothing changes.
std::optional<int> takeUid(gamedata::UidFreeList& list);

/// Frees `uid` (an ID without an entry frees nothing) and chains every ID not in use from the head upwards,
/// the highest free entry left as it was.
void releaseUid(gamedata::UidFreeList& list, int uid);

/// A unique ID typed on a page and applied: `uid` is marked in use (so that Insert never hands it out) and
/// `old`, which the record no longer holds, freed; the free IDs chained again. IDs without an entry are
/// ignored; nothing happens when the two are the same.
void claimUid(gamedata::UidFreeList& list, int uid, int old);

} // namespace dbeditor
