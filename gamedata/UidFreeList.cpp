/*
 * Chains the free UIDs through their own entries: call clear, then markUsed for each used UID,
 * then rebuild, which takes any non-empty entry as used.
 */
#include "gamedata/UidFreeList.h"

namespace gamedata {

void UidFreeList::clear() {
    for (auto& e : entries_)
        e.clear();
}

void UidFreeList::markUsed(int uid) {
    if (uid >= 0 && uid <= maxUid()) entries_[static_cast<std::size_t>(uid)] = "x";
}

void UidFreeList::rebuild() {
    std::size_t previousFree = 0;
    for (std::size_t uid = 0; uid < entries_.size(); ++uid) {
        if (entries_[uid].empty()) {
            // With UIDs 0 to 4 and 1 and 3 used, entry 0 first gets "0", then "2"; entry 2 gets
            // "4" and entry 4 stays empty.
            entries_[previousFree] = std::to_string(uid);
            previousFree = uid;
        }
    }
}

} // namespace gamedata
