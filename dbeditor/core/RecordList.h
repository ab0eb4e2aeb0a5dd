#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dbeditor {

/// A table page's visible sorted list and its hidden index list, held as one list of entries so that entry i
/// of both always belong together: the text shown (code page 1252 bytes) and the record number (1-based
/// slot). Entries are sorted as the user's locale sorts names (platform::collation(), letter case aside);
/// an entry equal to others goes after them. Apply renames an entry in place without re-sorting, as the page
/// does.
class RecordList {
  public:
    struct Entry {
        std::string text;
        int record = 0;
        std::string key = {}; ///< the text's sort key, made by the list
    };

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    const std::string& textAt(int position) const {
        return entries_.at(static_cast<std::size_t>(position)).text;
    }
    int recordAt(int position) const { return entries_.at(static_cast<std::size_t>(position)).record; }
    /// The hidden list's text at a position: the record number in decimal.
    std::string indexTextAt(int position) const { return std::to_string(recordAt(position)); }

    void clear();
    /// Inserts at the sorted position and returns it.
    int add(std::string text, int record);
    /// Replaces the whole list by the given entries, sorted (the same order successive adds would give).
    void assign(std::vector<Entry> entries);
    /// Appends at the end, unsorted (a new record is listed last until the list is rebuilt).
    int append(std::string text, int record);
    void removeAt(int position);
    void setTextAt(int position, std::string text);
    void setRecordAt(int position, int record);

    /// The first position listing the record, or -1.
    int positionOfRecord(int record) const;
    /// The first position whose text equals `text` without regard to letter case, or -1.
    int positionOfText(std::string_view text) const;

    /// The selected position, -1 for none. Kept within the list.
    int selected() const { return selected_; }
    void select(int position);
    /// The record of the selected entry, 0 for none.
    int selectedRecord() const { return selected_ < 0 ? 0 : recordAt(selected_); }

    /// Grows with every change of the entries (not of the selection), so a view can tell whether it must
    /// refresh.
    std::uint64_t revision() const { return revision_; }

  private:
    std::vector<Entry> entries_;
    int selected_ = -1;
    std::uint64_t revision_ = 0;
};

} // namespace dbeditor
