#pragma once
#include <string>
#include <vector>

namespace gamedata {

/// Marks of the UIDs 0..maxUid. "x" marks a used UID; a free UID's entry names the next higher free UID as
/// decimal text, the highest free one is empty; entry 0 is the head and names the lowest free UID above 0.
class UidFreeList {
  public:
    explicit UidFreeList(int maxUid) : entries_(static_cast<std::size_t>(maxUid) + 1) {}

    int maxUid() const { return static_cast<int>(entries_.size()) - 1; }
    const std::string& entry(int uid) const { return entries_.at(static_cast<std::size_t>(uid)); }
    void setEntry(int uid, std::string text) { entries_.at(static_cast<std::size_t>(uid)) = std::move(text); }

    /// Empties every entry.
    void clear();
    /// Marks a UID as used; UIDs outside 0..maxUid have no entry and are ignored.
    void markUsed(int uid);
    /// Links the free (empty) entries in ascending order behind the head.
    void rebuild();

  private:
    std::vector<std::string> entries_;
};

} // namespace gamedata
