/*
 * Walks a file of equal-sized records that lie back to back after a header, holding one of them in
 * memory as the record on show. Positions are byte offsets between first_ and last_, and record_
 * holds the bytes shown for current_, so the two have to change together. Until open() succeeds,
 * steps, saves and searches return false. A search runs from search() or searchNext() through
 * searchFrom(), which reads blocks and hands them to findInRecords(). DataErrors from file access
 * become messages here, and the caller gets a bool.
 */
#include "enhanced/core/RecordCursor.h"

#include "enhanced/core/FileAccess.h"
#include "enhanced/core/Messages.h"
#include "enhanced/core/TextInput.h"

#include "gamedata/DataError.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace enhanced {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

namespace {

// Records read at once by a search: large enough to make the reads cheap, small enough to stay in the cache.
constexpr std::size_t kSearchBlockRecords = 1024;

// Only a to z change: 'a' (97) becomes 'A' (65). Bytes from 128 up stay as they are, so accented
// letters match only in the same case.
constexpr std::array<char, 256> kUpperAscii = [] {
    std::array<char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return t;
}();

} // namespace

// Each record is searched on its own, so a match cannot run from one record into the next. With S
// = 60, K = 29 and a needle of 5 bytes, the window is 34 bytes: a match at offset 29 just fits,
// one at 30 does not.
std::ptrdiff_t findInRecords(std::span<const std::byte> records, std::size_t recordSize,
                             std::size_t searchBytes, std::size_t lastStart, std::string_view needle) {
    if (needle.empty() || needle.size() > searchBytes || recordSize == 0) return -1;
    // A match lies wholly within the S bytes and begins at K at the latest.
    const std::size_t window = std::min({searchBytes, lastStart + needle.size(), recordSize});
    // The window has to fit in this array, so a kind that searches more than 1024 bytes needs a
    // larger one.
    std::array<char, 1024> upper{};
    const std::size_t count = records.size() / recordSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::byte* r = records.data() + i * recordSize;
        for (std::size_t k = 0; k < window; ++k)
            upper[k] = kUpperAscii[std::to_integer<std::uint8_t>(r[k])];
        if (std::string_view(upper.data(), window).find(needle) != std::string_view::npos)
            return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

// Closes the former file first, so a refused file leaves nothing open. open_ is set only after the
// size check, the write check and the first read have succeeded.
bool RecordCursor::open(const fs::path& path) {
    close();
    const std::size_t header = kind_.headerSize, size = kind_.recordSize;
    std::uint64_t bytes = 0;
    try {
        bytes = fileSize(path);
        requireWritable(path);
    } catch (const DataError& e) {
        messages_.error(e.what());
        return false;
    }
    if (bytes < header + size) {
        messages_.error(displayName(path) + ": the file has " + std::to_string(bytes) + " bytes; " +
                        std::string(kind_.fileName) + " needs a header of " + std::to_string(header) +
                        " bytes and at least one record of " + std::to_string(size) + " bytes (" +
                        std::to_string(header + size) + " bytes). It is not opened.");
        return false;
    }
    // The size check above makes count at least 1, so count - 1 cannot wrap. With a header of 8,
    // records of 215 and a file of 450 bytes, count is 2, rest is 12 and last_ is 223.
    const std::uint64_t count = (bytes - header) / size;
    const std::uint64_t rest = (bytes - header) % size;
    path_ = path;
    first_ = header;
    last_ = header + (count - 1) * size;
    if (!readRecord(first_)) return false;
    current_ = first_;
    open_ = true;
    if (rest != 0)
        messages_.information(displayName(path) + ": the last " + std::to_string(rest) + " bytes after its " +
                              std::to_string(count) + " whole records make no whole record of " +
                              std::to_string(size) + " bytes. They are kept as they are and never changed.");
    return true;
}

void RecordCursor::close() {
    open_ = false;
    path_.clear();
    record_.clear();
    searchText_.clear();
    found_ = false;
    first_ = last_ = current_ = 0;
}

std::size_t RecordCursor::recordNumber() const {
    return open_ ? static_cast<std::size_t>((current_ - first_) / kind_.recordSize) + 1 : 0;
}

std::size_t RecordCursor::recordCount() const {
    return open_ ? static_cast<std::size_t>((last_ - first_) / kind_.recordSize) + 1 : 0;
}

ButtonStates RecordCursor::buttons() const {
    // Derived from the position, so that a file of one record has both groups disabled.
    if (!open_) return {};
    return {current_ > first_, current_ < last_, found_};
}

// record_ is assigned only when readAt() returns, so a failed read leaves the former bytes.
// Callers move current_ only after this returns true.
bool RecordCursor::readRecord(std::uint64_t position) {
    try {
        record_ = readAt(path_, position, kind_.recordSize);
        return true;
    } catch (const DataError& e) {
        messages_.error(e.what());
        return false;
    }
}

bool RecordCursor::step(Step step) {
    if (!open_) return false;
    const std::uint64_t r = kind_.recordSize;
    std::uint64_t to = current_;
    switch (step) {
    case Step::Home:
        to = first_;
        break;
    case Step::End:
        to = last_;
        break;
    case Step::Next:
        to = current_ < last_ ? current_ + r : current_;
        break;
    case Step::Previous:
        to = current_ > first_ ? current_ - r : current_;
        break;
    case Step::Next10:
        // Stops at the last record when fewer than ten follow.
        to = std::min(current_ + 10 * r, last_);
        break;
    case Step::Previous10:
        // Compares distances before subtracting, because the offsets are unsigned: from record 5
        // the distance is 4 records, so the step goes to first_ instead of wrapping below it.
        to = current_ - first_ > 10 * r ? current_ - 10 * r : first_;
        break;
    }
    if (!readRecord(to)) return false;
    current_ = to;
    return true;
}

// Clears reloaded_ first, so that the flag speaks of this save alone. A record of the wrong length
// is refused before the file is touched.
bool RecordCursor::save(std::span<const std::byte> record) {
    reloaded_ = false;
    if (!open_ || record.size() != kind_.recordSize) return false;
    try {
        // record_ is passed as the bytes expected on disk, which is how a change by another
        // program comes to light.
        writeInPlace(path_, current_, record, backups_, record_);
    } catch (const gamedata::ChangedOnDisk&) {
        std::string what(kind_.recordName);
        if (!what.empty()) what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
        if (messages_.confirmYesNo(what + " " + std::to_string(recordNumber()) +
                                   " was changed by another program since it was shown: reload it?"))
            reloaded_ = readRecord(current_);
        return false;
    } catch (const DataError& e) {
        messages_.error(e.what() + std::string("\nThe ") + std::string(kind_.recordName) + " was not saved.");
        return false;
    }
    // Has to follow the write: these bytes are what the next save expects to find on disk.
    record_.assign(record.begin(), record.end());
    return true;
}

bool RecordCursor::search(std::string_view text) {
    if (!open_ || text.empty()) return false;
    const auto bytes = toGame(text);
    // A text that cannot be converted returns before searchText_ and found_ change, so the former
    // search can still be continued.
    if (!bytes) {
        messages_.error(notInCodePage("Search for"));
        return false;
    }
    searchText_ = upperAsciiLetters(*bytes);
    found_ = false;
    return searchFrom(first_);
}

// Continues from the record on show, which a step may have moved since the last match. found_ is
// cleared first, so after a miss or a failed read a new search() is needed.
bool RecordCursor::searchNext() {
    if (!open_ || !found_) return false;
    found_ = false;
    return searchFrom(current_ + kind_.recordSize);
}

bool RecordCursor::searchFrom(std::uint64_t position) {
    const std::size_t r = kind_.recordSize;
    try {
        while (position <= last_) {
            // Counts the whole records left, the last one included: 2500 records are read as 1024,
            // 1024 and 452. Bytes after the last whole record stay out of the search.
            const std::size_t n = std::min<std::uint64_t>(kSearchBlockRecords, (last_ - position) / r + 1);
            const gamedata::Bytes block = readAt(path_, position, n * r);
            const std::ptrdiff_t hit =
                findInRecords(block, r, kind_.searchBytes, kind_.lastStart, searchText_);
            if (hit >= 0) {
                const auto at = static_cast<std::size_t>(hit) * r;
                // Takes the record from the block already read, so the match and the bytes shown
                // come from the same read.
                record_.assign(block.begin() + static_cast<std::ptrdiff_t>(at),
                               block.begin() + static_cast<std::ptrdiff_t>(at + r));
                current_ = position + at;
                found_ = true;
                return true;
            }
            position += n * r;
        }
    } catch (const DataError& e) {
        messages_.error(e.what());
        return false;
    }
    messages_.informationTitled(text::kNotFoundTitle, std::string(kind_.notFound));
    return false;
}

} // namespace enhanced
