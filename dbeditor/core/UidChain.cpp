/*
 * Hands out and takes back unique IDs through a list whose free entries link to one another.
 * takeUid moves just the head on, while releaseUid and claimUid mark entries and let chainFree
 * link the whole list again.
 */
#include "dbeditor/core/UidChain.h"

#include "dbeditor/core/IntegerText.h"

#include <string>

namespace dbeditor {

std::optional<int> nextUid(const gamedata::UidFreeList& list) {
    const auto head = parseInteger(list.entry(0));
    if (!head || *head < 1 || *head > list.maxUid() || list.entry(*head) == "x") return std::nullopt;
    return *head;
}

std::optional<int> takeUid(gamedata::UidFreeList& list) {
    const auto next = nextUid(list);
    if (!next) return std::nullopt;
    const int uid = *next;
    // The link must be read before "x" overwrites it: with head "5" and entry 5 holding "8", the
    // head becomes "8".
    list.setEntry(0, list.entry(uid));
    list.setEntry(uid, "x");
    return uid;
}

namespace {
void chainFree(gamedata::UidFreeList& list) {
    int lastFree = 0;
    for (int id = 1; id <= list.maxUid(); ++id) {
        if (list.entry(id) == "x") continue;
        // With only ID 2 in use of three, entry 0 gets "1" and entry 1 gets "3".
        list.setEntry(lastFree, std::to_string(id));
        lastFree = id;
    }
}

} // namespace

void releaseUid(gamedata::UidFreeList& list, int uid) {
    if (uid >= 1 && uid <= list.maxUid()) list.setEntry(uid, "");
    chainFree(list);
}

void claimUid(gamedata::UidFreeList& list, int uid, int old) {
    if (uid == old) return;
    if (old >= 1 && old <= list.maxUid()) list.setEntry(old, "");
    if (uid >= 1 && uid <= list.maxUid()) list.setEntry(uid, "x");
    chainFree(list);
}

} // namespace dbeditor
