// Find and Reset: both always walk the whole table, never the list shown, so a second Find does not narrow
// the first.
#include "dbeditor/core/DataEditor.h"
#include "dbeditor/core/SearchKeys.h"
#include "dbeditor/core/TextCase.h"
#include "gamedata/Cp1252.h"

#include <algorithm>
#include <functional>

namespace dbeditor {

namespace {

// Indexed by indexOf(p), so the order must match the page indices.
constexpr const char* kSearchCaptions[] = {"Player search", "Team search", "Manager search",
                                           "History search"};

/// Whether a record's upper-cased key holds the text; one key buffer serves every record of a search.
class KeyMatcher {
  public:
    // The searcher keeps iterators into text_, not a copy. Therefore text_ must be declared before
    // searcher_, and a copied matcher would still point into the first one's text.
    explicit KeyMatcher(const std::string& upperText)
        : text_(upperText), searcher_(text_.begin(), text_.end()) {}

    template <class Record> bool operator()(const Record& record) {
        key_.clear();
        appendSearchKey(key_, record);
        // The search text was upper-cased by the ASCII rule as well, so both sides of the
        // comparison agree.
        upperCaseAsciiInPlace(key_);
        return std::search(key_.begin(), key_.end(), searcher_) != key_.end();
    }

  private:
    std::string text_;
    std::boyer_moore_horspool_searcher<std::string::const_iterator> searcher_;
    std::string key_;
};

} // namespace

// Lists the records whose search key contains the text. A given text is used as code page 1252
// bytes, while an empty one makes the user be asked, whose UTF-8 answer must first be converted.
// False means that no search ran: the page is not available, the box was cancelled or left empty,
// or the conversion failed.
bool DataEditor::search(Page p, const std::string& text) {
    if (!state_.open() || !loaded(p)) return false;
    const std::size_t i = indexOf(p);
    std::string bytes = text;
    if (bytes.empty()) {
        const auto answer = messages_.inputBox(kSearchCaptions[i], "Text to search for");
        if (!answer || answer->empty()) return false;
        auto converted = gamedata::utf8ToCp1252(*answer);
        if (!converted) {
            messages_.error(
                "The search text \"" + *answer +
                "\" holds a character that the data files cannot hold (code page 1252), so no record "
                "can contain it. The list was left as it was.");
            return false;
        }
        bytes = std::move(*converted);
    }
    const std::string upper = upperCaseAscii(bytes);
    // Stored only once the text is known to be usable, so a cancelled or refused input leaves the
    // previous search remembered.
    lastSearch_[i] = upper;

    busy(true);
    progress_.setLabel("Searching: " + gamedata::cp1252ToUtf8(upper));
    // The filters below capture this by reference, so it has to live until listRecords is done.
    // Calling it changes its key buffer, so one matcher serves one record at a time.
    KeyMatcher matches(upper);
    std::function<bool(int)> keep;
    switch (p) {
    case Page::Players:
        keep = [&](int n) { return matches(tables_.PlayerTable[n]); };
        break;
    case Page::Teams:
        keep = [&](int n) { return matches(tables_.TeamTable[n]); };
        break;
    case Page::Managers:
        keep = [&](int n) { return matches(tables_.ManagerTable[n]); };
        break;
    default:
        keep = [&](int n) { return matches(tables_.HistoryTable[n]); };
        break;
    }
    listRecords(p, keep, true, false);
    busy(false);
    return true;
}

// Does nothing unless an entry is selected; resetList has no such condition.
void DataEditor::reset(Page p) {
    if (!state_.open() || !loaded(p) || list(p).selected() < 0) return;
    resetList(p);
}

void DataEditor::resetList(Page p) {
    if (!state_.open() || !loaded(p)) return;
    lastSearch_[indexOf(p)].clear();
    busy(true);
    progress_.setLabel("Resetting...");
    // A filter that accepts every record brings the full list back through the same path as a
    // search.
    listRecords(
        p, [](int) { return true; }, true, false);
    busy(false);
}

} // namespace dbeditor
