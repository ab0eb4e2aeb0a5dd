/*
 * Reads, searches and changes a file of player histories that has a two-byte count in front and a
 * byte 255 after each record. open() checks the whole file and keeps it in bytes_, with the record
 * limits in index_; show() decodes one record and remembers its number, caps and goals for a later
 * save. Saving, deleting and adding all go through rewrite(), which replaces the file and opens it
 * again. That clears shown_, so a record must be shown again before it can be saved or deleted.
 */
#include "enhanced/core/HistoryEditor.h"

#include "enhanced/core/Dispatch.h"
#include "enhanced/core/Messages.h"
#include "enhanced/core/TextInput.h"

#include "gamedata/DataError.h"
#include "gamedata/HistoryFile.h"
#include "gamedata/Records.h"
#include "gamedata/Text.h"

#include <algorithm>

namespace enhanced {

namespace fs = std::filesystem;
using gamedata::Bytes;
using gamedata::DataError;
using gamedata::displayName;

namespace {

// Records are split wherever this value occurs, so no length, number or character inside a record
// may equal it.
constexpr std::byte kEndMark{255};
// Bytes 1 to 39 of a record are searched.
constexpr std::size_t kSearchedBytes = 40;
// No plhist98.bin comes near this; a larger file is not read into memory.
constexpr std::uintmax_t kLargestFile = 64u << 20;
// A season is stored as one byte counted from 1900, so 1997 is stored as 97.
constexpr int kFirstYear = 1900, kLastYear = 2155;

// The count is stored low byte first: 300 becomes 44, 1, since 300 = 44 + 1 * 256.
void putCount(Bytes& file, std::size_t n) {
    file[0] = static_cast<std::byte>(n % 256);
    file[1] = static_cast<std::byte>(n / 256 % 256);
}

// Why a text cannot be stored in a history, or nothing.
std::optional<std::string> textProblem(const std::string& bytes, std::size_t width) {
    // The width is compared with the code page 1252 bytes, one per character, not with the longer
    // UTF-8 form.
    if (bytes.size() > width)
        return "the text is " + std::to_string(bytes.size()) + " characters long; the file holds at most " +
               std::to_string(width) + " here.";
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (b == 255)
            return "the character \xC3\xBF (byte 255) ends a record in this file and cannot be stored.";
        if (b < 32) return "the text holds a control character.";
    }
    return std::nullopt;
}

template <std::size_t N> std::string shownText(const gamedata::Text<N>& t) {
    return fromGame(gamedata::textOf(t));
}

} // namespace

// Fills index_ with the offset where each record starts, plus the end of the last one. Two records
// of 50 and 60 bytes, end marks included, give {2, 52, 112}: record k runs from index_[k - 1] up
// to index_[k], and there are index_.size() - 1 records. On false, `why` holds the reason and the
// caller must clear index_.
bool HistoryEditor::scan(Bytes& bytes, std::string& why) {
    index_.assign(1, 2);
    if (bytes.size() < 2) {
        why = "the file is too short to hold its record count.";
        return false;
    }
    for (std::size_t p = 2; p < bytes.size(); ++p)
        if (bytes[p] == kEndMark) index_.push_back(p + 1);
    // The last entry lies just past the last end mark; if that is not the end of the file, the
    // bytes after it belong to no record.
    if (index_.back() != bytes.size()) {
        const std::size_t rest = bytes.size() - index_.back();
        why = "the file ends in " + std::to_string(rest) + (rest == 1 ? " byte" : " bytes") +
              " that make no whole history (each history ends with the byte 255).";
        return false;
    }
    // Every record must read as a history on its own terms, the count as the end marks give it. The decoded
    // table is kept from open to open, so that reopening after a save takes no new memory.
    const std::byte count[] = {bytes[0], bytes[1]};
    // The decoder would otherwise go by the stored count, which may be wrong. The real number is
    // put in only for this check.
    putCount(bytes, index_.size() - 1);
    bool ok = true;
    try {
        gamedata::decodeHistories(bytes, true, displayName(path_), nullptr, checked_);
    } catch (const DataError& e) {
        why = e.what();
        ok = false;
    }
    // The stored count is put back on success and failure alike, since open() compares it with the
    // number of records to see whether the file needs correcting.
    bytes[0] = count[0];
    bytes[1] = count[1];
    return ok;
}

bool HistoryEditor::open(const fs::path& path) {
    // The old file is let go before the new one is tested, so after a failed open nothing is open.
    // `path` must not refer to path_, which this call empties.
    reset();
    // Set this early because scan() names the file in the decoder's errors.
    path_ = path;
    Bytes bytes;
    try {
        const std::uintmax_t size = fileSize(path);
        if (size > kLargestFile) {
            messages_.error(notCorrectFile(path, "the file has " + std::to_string(size) +
                                                     " bytes, far more than a history file holds."));
            return false;
        }
        bytes = gamedata::readFile(path);
    } catch (const DataError& e) {
        messages_.error(e.what());
        return false;
    }
    std::string why;
    if (!scan(bytes, why)) {
        messages_.error(notCorrectFile(path, why));
        index_.clear();
        return false;
    }
    // The editor writes the file it shows, as the record editors do: a file it cannot write is not opened.
    try {
        requireWritable(path);
    } catch (const DataError& e) {
        messages_.error(e.what());
        index_.clear();
        return false;
    }
    const std::size_t n = index_.size() - 1;
    // A stored count that disagrees with the end marks is corrected on disk at once, by a write of
    // just these two bytes.
    if (std::to_integer<std::size_t>(bytes[0]) + 256 * std::to_integer<std::size_t>(bytes[1]) != n) {
        Bytes count(2);
        putCount(count, n);
        try {
            writeInPlace(path, 0, count, backups_);
        } catch (const DataError& e) {
            messages_.error(e.what());
            index_.clear();
            return false;
        }
        // The copy in memory must get the same correction, or rewrite() would find the file
        // different from bytes_ and take it for changed by another program.
        putCount(bytes, n);
    }
    bytes_ = std::move(bytes);
    open_ = true;
    return true;
}

// Unlike reset(), which open() also uses, this gives up the decoded table in checked_ as well.
void HistoryEditor::close() {
    reset();
    checked_ = {};
}

void HistoryEditor::reset() {
    open_ = false;
    path_.clear();
    bytes_.clear();
    index_.clear();
    shown_ = 0;
}

// Records are numbered from 1, and the span includes the end mark. It points into bytes_, so it
// must not be used after the file is closed or opened again.
std::span<const std::byte> HistoryEditor::recordBytes(std::size_t record) const {
    return std::span(bytes_).subspan(index_[record - 1], index_[record] - index_[record - 1]);
}

// The needle is converted to the file's code page and compared with the raw record bytes, both
// sides passed through upperAsciiLetters(). The window is not cut at the end of the name, so a
// match may lie in the bytes after it.
std::vector<FoundHistory> HistoryEditor::search(std::string_view text) {
    std::vector<FoundHistory> found;
    if (!open_ || text.empty()) return found;
    const auto bytes = toGame(text);
    if (!bytes) {
        messages_.error(notInCodePage("Text Search"));
        return found;
    }
    const std::string needle = upperAsciiLetters(*bytes);
    std::string window;
    for (std::size_t k = 1; k < index_.size(); ++k) {
        const auto r = recordBytes(k);
        // Within the record: a short record's window does not run on into the next one or its end mark.
        const std::size_t end = std::min(kSearchedBytes, r.size() - 1);
        // A record of one or two bytes has nothing between its first byte and its end mark.
        // Skipping it also keeps r.size() - 2 below from wrapping round.
        if (end <= 1) continue;
        window.assign(reinterpret_cast<const char*>(r.data()) + 1, end - 1);
        if (upperAsciiLetters(window).find(needle) == std::string::npos) continue;
        // The first byte is the length of the name. It is limited to the bytes before the end
        // mark: in an 11-byte record at most 9 are taken.
        const std::size_t length = std::min(std::to_integer<std::size_t>(r[0]), r.size() - 2);
        found.push_back({fromGame(std::string_view(reinterpret_cast<const char*>(r.data()) + 1, length)), k});
    }
    return found;
}

// The record becomes the target of save() and remove() only once it has been decoded; a failure
// leaves the one shown before in place.
std::optional<HistoryView> HistoryEditor::show(std::size_t record) {
    if (!open_ || record == 0 || record >= index_.size()) return std::nullopt;
    // One record with a count of 1 in front reads through the database's own history decoder.
    const auto r = recordBytes(record);
    Bytes one{std::byte{1}, std::byte{0}};
    one.insert(one.end(), r.begin(), r.end());
    gamedata::HistoryRecord h;
    try {
        h = gamedata::decodeHistories(one, true, displayName(path_)).at(0);
    } catch (const DataError& e) {
        messages_.error(e.what());
        return std::nullopt;
    }
    HistoryView v;
    const std::string name(gamedata::textOf(h.HistoryName));
    // "Smith,John" splits into "Smith" and "John". Without a comma, find() gives npos, and
    // substr() then takes the whole text as the second name.
    const auto comma = name.find(',');
    v.secondName = fromGame(name.substr(0, comma));
    if (comma != std::string::npos) v.firstName = fromGame(name.substr(comma + 1));
    v.country = gamedata::textOf(h.HistoryNation).empty() ? text::kNoneText : shownText(h.HistoryNation);
    v.birthDay =
        gamedata::textOf(h.HistoryBirthdate).empty() ? text::kNoneText : shownText(h.HistoryBirthdate);
    for (const gamedata::SeasonEntry& e : h.Seasons)
        v.seasons.push_back({std::to_string(kFirstYear + e.Season), shownText(e.Club),
                             std::to_string(e.Appearances), std::to_string(e.Goals)});
    // Caps and goals are not put into the view, so they are kept here for save() to write back
    // unchanged.
    shown_ = record;
    caps_ = h.HistoryCaps;
    goals_ = h.HistoryGoals;
    return v;
}

// Turns the typed texts into one encoded record, end mark included and without the file's count.
// The first problem found is shown and ends the work, so callers need only pass the failure on.
// Nothing here touches the file or the members that describe it.
std::optional<Bytes> HistoryEditor::build(const HistoryView& v, std::uint8_t caps, std::uint8_t goals) {
    gamedata::HistoryRecord h;
    std::string problem;
    // Each text as 1252 bytes that the file can hold in its field; false with `problem` set otherwise.
    auto text = [&](const std::string& caption, const std::string& typed, std::size_t width,
                    std::string& out) {
        const auto bytes = toGame(typed);
        if (!bytes) {
            problem = notInCodePage(caption);
            return false;
        }
        if (const auto why = textProblem(*bytes, width)) {
            problem = caption + ": " + *why;
            return false;
        }
        out = *bytes;
        return true;
    };
    auto number = [&](const std::string& caption, const std::string& typed, int low, int high, int& out) {
        const auto value = parseInteger(typed);
        if (!value) {
            problem = conversionError(caption, typed);
            return false;
        }
        if (*value < low || *value > high) {
            problem = rangeError(caption, *value, low, high);
            return false;
        }
        out = static_cast<int>(*value);
        return true;
    };
    // Being in range is not enough: the year 2155 passes the limits but would be stored as 2155 -
    // 1900 = 255. The same holds for 255 games or goals.
    auto storedByte = [&](const std::string& caption, int value, int stored) {
        if (stored != 255) return true;
        problem = caption + ": " + std::to_string(value) +
                  " would be stored as the byte 255, which ends a record in this file.";
        return false;
    };

    std::string second, first, nation, birth;
    // Undoes what show() does with an empty country or birth date, so that the placeholder is not
    // stored as if it were text.
    const auto placeholder = [](const std::string& s) { return s == text::kNoneText ? std::string() : s; };
    if (!text("Sec.Name", v.secondName, h.HistoryName.size(), second) ||
        !text("First Name", v.firstName, h.HistoryName.size(), first) ||
        !text("Country", placeholder(v.country), h.HistoryNation.size(), nation) ||
        !text("Birth Day", placeholder(v.birthDay), h.HistoryBirthdate.size(), birth)) {
        messages_.error(problem);
        return std::nullopt;
    }
    // show() splits at the first comma, so "A,B" as a second name would come back as "A" and "B".
    // A comma in the first name does no harm.
    if (second.find(',') != std::string::npos) {
        messages_.error(
            "Sec.Name: a comma separates the second name from the first name in this file, so the "
            "second name cannot hold one.");
        return std::nullopt;
    }
    const std::string name = first.empty() ? second : second + "," + first;
    // Each part fitted the field alone, but the joined name counts both and the comma: 12 and 10
    // characters need 23.
    if (name.size() > h.HistoryName.size()) {
        messages_.error("Sec.Name, First Name: the name is stored as \"second name,first name\", " +
                        std::to_string(name.size()) + " characters; the file holds at most " +
                        std::to_string(h.HistoryName.size()) + ".");
        return std::nullopt;
    }
    if (v.seasons.size() > static_cast<std::size_t>(gamedata::kMaxSeasons)) {
        messages_.error("The history has " + std::to_string(v.seasons.size()) + " seasons; at most " +
                        std::to_string(gamedata::kMaxSeasons) + " are stored.");
        return std::nullopt;
    }
    gamedata::setText(h.HistoryName, name);
    gamedata::setText(h.HistoryNation, nation);
    gamedata::setText(h.HistoryBirthdate, birth);
    h.HistoryCaps = caps;
    h.HistoryGoals = goals;
    for (std::size_t s = 0; s < v.seasons.size(); ++s) {
        const SeasonRow& row = v.seasons[s];
        const std::string at = "Season " + std::to_string(s + 1) + ", ";
        gamedata::SeasonEntry e;
        std::string club;
        int year = 0, games = 0, scored = 0;
        // The order matters: each number is parsed and range-checked before storedByte() sees it,
        // and the chain stops at the first failure, so `problem` describes exactly that one.
        if (!number(at + "Year", row.year, kFirstYear, kLastYear, year) ||
            !storedByte(at + "Year", year, year - kFirstYear) ||
            !text(at + "Club", row.club, e.Club.size(), club) ||
            !number(at + "Games", row.games, 0, 255, games) || !storedByte(at + "Games", games, games) ||
            !number(at + "Goals", row.goals, 0, 255, scored) || !storedByte(at + "Goals", scored, scored)) {
            messages_.error(problem);
            return std::nullopt;
        }
        e.Season = static_cast<std::uint8_t>(year - kFirstYear);
        gamedata::setText(e.Club, club);
        e.Appearances = static_cast<std::uint8_t>(games);
        e.Goals = static_cast<std::uint8_t>(scored);
        h.Seasons.push_back(e);
    }
    // The database's history encoder writes a club equal to the row before with length 0; its count bytes
    // are dropped here.
    Bytes encoded = gamedata::encodeHistories(std::span(&h, 1), true);
    encoded.erase(encoded.begin(), encoded.begin() + 2);
    return encoded;
}

// Writes the file anew without record `dropped` (0 drops none) and with `appended`, if given, at
// the end. A saved record therefore moves to the end: saving record 1 of three leaves the order 2,
// 3, 1, and the record numbers from an earlier search no longer hold. `what` is the word that
// completes the error messages.
bool HistoryEditor::rewrite(std::size_t dropped, const Bytes* appended, const char* what) {
    // The file as it was opened is the base of the new one; should another program have changed it since,
    // nothing is written.
    try {
        if (gamedata::readFile(path_) != bytes_) {
            messages_.error(displayName(path_) + " has changed since it was opened; the history was not " +
                            what + ". The file is read again.");
            // A copy is needed, since open() takes its argument by reference and empties path_
            // before reading it.
            const fs::path path = path_;
            open(path);
            return false;
        }
    } catch (const DataError& e) {
        messages_.error(e.what() + std::string("\nThe history was not ") + what + ".");
        return false;
    }
    Bytes next(2);
    next.reserve(bytes_.size() + (appended ? appended->size() : 0));
    std::size_t n = count();
    if (dropped > 0) {
        // Copies what lies before and after the dropped record. With index_ {2, 52, 112} and
        // record 1 dropped, the first range is empty and the second takes bytes 52 to 111.
        next.insert(next.end(), bytes_.begin() + 2,
                    bytes_.begin() + static_cast<std::ptrdiff_t>(index_[dropped - 1]));
        next.insert(next.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(index_[dropped]), bytes_.end());
        --n;
    } else {
        next.insert(next.end(), bytes_.begin() + 2, bytes_.end());
    }
    if (appended) {
        next.insert(next.end(), appended->begin(), appended->end());
        ++n;
    }
    putCount(next, n);
    try {
        // The backup comes first, while the old contents are still on disk; if it fails, the
        // exception skips the replacement. bytes_, index_ and shown_ are untouched, so the user
        // can try again.
        if (backups_) backups_->keep(std::span(&path_, 1));
        replace_(path_, next);
    } catch (const DataError& e) {
        messages_.error(e.what() + std::string("\nThe history was not ") + what + "; the file is as it was.");
        return false;
    }
    const fs::path path = path_;
    // Opening again rebuilds bytes_ and index_ from what is now on disk, so the next comparison
    // starts from the new contents.
    return open(path);
}

bool HistoryEditor::save(const HistoryView& view) {
    if (!open_ || shown_ == 0) return false;
    if (view.secondName.empty()) {
        messages_.warning("Sec.Name is empty: a history needs a second name. Nothing was saved.");
        return false;
    }
    const auto record = build(view, caps_, goals_);
    // build() has already reported its own failure, so an empty result just ends the save before
    // the file is touched.
    return record && rewrite(shown_, &*record, "saved");
}

bool HistoryEditor::remove() {
    if (!open_ || shown_ == 0) return false;
    return rewrite(shown_, nullptr, "deleted");
}

// Needs an open file but no shown record. The new history starts with 0 caps and 0 goals, not with
// those of the record last shown.
bool HistoryEditor::addAsNew(const HistoryView& view) {
    if (!open_) return false;
    if (count() >= kMaxHistories) {
        const std::string most = std::to_string(kMaxHistories);
        messages_.error(displayName(path_) + " holds " + std::to_string(count()) + " histories, " +
                        (count() == kMaxHistories ? "the most it may hold."
                                                  : "more than the " + most + " a history file may hold.") +
                        " No history was added.");
        return false;
    }
    const auto record = build(view, 0, 0);
    return record && rewrite(0, &*record, "added");
}

} // namespace enhanced
