/*
 * Holds the entries together with a sort key made once per text, so sorting and inserting compare
 * ready-made keys. The key is rebuilt whenever a text enters or changes, and each change of the
 * entries raises the revision. Inserting and removing also move the selected position, so that it
 * follows its entry.
 */
#include "dbeditor/core/RecordList.h"

#include "dbeditor/core/TextCase.h"
#include "platform/Collation.h"

#include <algorithm>
#include <stdexcept>

namespace dbeditor {

namespace {

// Falls back to the code page 1252 upper-casing when the platform offers no collation. Keys are
// compared only with each other, so they must all be made here.
std::string sortKey(std::string_view text) {
    if (const platform::Collation* c = platform::collation()) return c->sortKey(text);
    return upperCase1252(text);
}

} // namespace

void RecordList::clear() {
    entries_.clear();
    selected_ = -1;
    ++revision_;
}

int RecordList::add(std::string text, int record) {
    std::string key = sortKey(text);
    // The binary search needs the keys in ascending order; upper_bound puts a new entry after its
    // equals.
    const auto at = std::upper_bound(entries_.begin(), entries_.end(), key,
                                     [](const std::string& k, const Entry& e) { return k < e.key; });
    // Taken before the insert, which invalidates the iterator.
    const int position = static_cast<int>(at - entries_.begin());
    entries_.insert(at, Entry{std::move(text), record, std::move(key)});
    // With entry 2 selected, an insert at 2 moves the selection to 3. A selection of -1 is below
    // every position and stays.
    if (selected_ >= position) ++selected_;
    ++revision_;
    return position;
}

void RecordList::assign(std::vector<Entry> entries) {
    // A stable sort places equal texts in insertion order, as adding them one by one would.
    for (Entry& e : entries)
        e.key = sortKey(e.text);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    entries_ = std::move(entries);
    selected_ = -1;
    ++revision_;
}

int RecordList::append(std::string text, int record) {
    std::string key = sortKey(text);
    entries_.push_back(Entry{std::move(text), record, std::move(key)});
    ++revision_;
    return size() - 1;
}

void RecordList::removeAt(int position) {
    if (position < 0 || position >= size()) throw std::out_of_range("RecordList::removeAt");
    entries_.erase(entries_.begin() + position);
    // When the selected entry itself goes, its successor takes over the selection. Removing the
    // last of 4 while it is selected gives 3 >= 3, so 2 is selected; removing the only entry gives
    // -1.
    if (selected_ > position || selected_ >= size()) --selected_;
    ++revision_;
}

void RecordList::setTextAt(int position, std::string text) {
    Entry& e = entries_.at(static_cast<std::size_t>(position));
    // The key must be made before the text is moved away.
    e.key = sortKey(text);
    e.text = std::move(text);
    ++revision_;
}

void RecordList::setRecordAt(int position, int record) {
    entries_.at(static_cast<std::size_t>(position)).record = record;
    ++revision_;
}

int RecordList::positionOfRecord(int record) const {
    const auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.record == record; });
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

int RecordList::positionOfText(std::string_view text) const {
    // A linear scan, because appended and renamed entries may stand out of key order.
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return compareIgnoringCase(e.text, text) == 0; });
    return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

void RecordList::select(int position) {
    selected_ = position >= 0 && position < size() ? position : -1;
}

} // namespace dbeditor
