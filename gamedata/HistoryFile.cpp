#include "gamedata/HistoryFile.h"

#include "gamedata/DataError.h"
#include "gamedata/Encoding.h"
#include "gamedata/RecordFile.h"

#include <algorithm>
#include <cstring>

namespace gamedata {

namespace {

constexpr std::uint8_t kEndMark = 255;

// A bounded cursor over the file; every read names the record it was reading when it fails.
class Reader {
  public:
    Reader(std::span<const std::byte> bytes, const std::string& fileName)
        : bytes_(bytes), fileName_(fileName) {}

    void setRecord(std::size_t record) { record_ = record; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    std::size_t position() const { return pos_; }

    std::uint8_t byte(const char* what) {
        if (pos_ >= bytes_.size()) endsEarly(what);
        return std::to_integer<std::uint8_t>(bytes_[pos_++]);
    }

    /// Reads a length-prefixed text into the field and returns the length as stored.
    template <std::size_t N> std::size_t text(Text<N>& field, const char* what) {
        const std::size_t length = byte(what);
        if (length > N) tooLong(what, length, N);
        if (remaining() < length) endsEarly(what);
        std::memcpy(field.data(), bytes_.data() + pos_, length);
        std::memset(field.data() + length, 0, N - length);
        pos_ += length;
        return length;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw DataError(fileName_ + ": history record " + std::to_string(record_) + ": " + what + ".");
    }

  private:
    // Out of line, so that the reads of 200000 seasons stay small enough to be inlined.
    [[noreturn]] void endsEarly(const char* what) const {
        fail(std::string("the file ends early, in the ") + what);
    }
    [[noreturn]] void tooLong(const char* what, std::size_t length, std::size_t room) const {
        fail(std::string("the ") + what + " is " + std::to_string(length) + " bytes long; its field holds " +
             std::to_string(room));
    }

    std::span<const std::byte> bytes_;
    const std::string& fileName_;
    std::size_t pos_ = 0;
    std::size_t record_ = 0;
};

// Characters before the first byte below 32, within the field: what a save writes of it.
template <std::size_t N> std::size_t storedLength(const Text<N>& field) {
    const auto end =
        std::find_if(field.begin(), field.end(), [](char c) { return static_cast<std::uint8_t>(c) < 32; });
    return static_cast<std::size_t>(end - field.begin());
}

/// Reads one history; `lost`, when given, receives each field a save would not write back as read.
/// The seasons are gathered in `seasons` first, so that each record takes one allocation of the size it
/// needs.
void readHistory(Reader& in, bool caps, HistoryRecord& h, std::vector<std::string>* lost = nullptr) {
    static thread_local std::vector<SeasonEntry> seasons;
    seasons.clear();
    h.HistoryCaps = 0;
    h.HistoryGoals = 0;
    auto text = [&](auto& field, const char* what, const char* name) {
        const std::size_t length = in.text(field, what);
        if (lost && length != storedLength(field)) lost->emplace_back(name);
        return length;
    };
    text(h.HistoryName, "name", "HistoryName");
    text(h.HistoryNation, "nation", "HistoryNation");
    text(h.HistoryBirthdate, "birth date", "HistoryBirthdate");
    if (caps) {
        h.HistoryCaps = in.byte("caps");
        h.HistoryGoals = in.byte("goals");
    }
    for (std::uint8_t season = in.byte("seasons"); season != kEndMark; season = in.byte("seasons")) {
        if (seasons.size() == kMaxSeasons) in.fail("more than 70 seasons");
        SeasonEntry& e = seasons.emplace_back();
        const SeasonEntry* before = seasons.size() > 1 ? &seasons[seasons.size() - 2] : nullptr;
        e.Season = season;
        // Length 0 after the first season repeats the club before it.
        const std::size_t length = in.text(e.Club, "club");
        if (length == 0 && before) e.Club = before->Club;
        if (lost) {
            const bool repeated = before && (length == 0 || e.Club == before->Club);
            if (repeated ? length != 0 : length != storedLength(e.Club))
                lost->push_back("Club (season " + std::to_string(seasons.size()) + ")");
        }
        e.Appearances = in.byte("appearances");
        e.Goals = in.byte("goals");
    }
    h.Seasons.assign(seasons.begin(), seasons.end());
}

/// Writes a history through `put(byte)` and `put(data, count)`: into a file, or against the bytes it was
/// read from (HistoryMatch).
template <class Put> void writeHistory(Put& put, const HistoryRecord& h, bool caps) {
    auto text = [&](const auto& field, std::size_t length) {
        put(static_cast<std::byte>(length));
        put(reinterpret_cast<const std::byte*>(field.data()), length);
    };
    text(h.HistoryName, storedLength(h.HistoryName));
    text(h.HistoryNation, storedLength(h.HistoryNation));
    text(h.HistoryBirthdate, storedLength(h.HistoryBirthdate));
    if (caps) {
        put(static_cast<std::byte>(h.HistoryCaps));
        put(static_cast<std::byte>(h.HistoryGoals));
    }
    for (std::size_t s = 0; s < h.Seasons.size(); ++s) {
        const SeasonEntry& e = h.Seasons[s];
        put(static_cast<std::byte>(e.Season));
        const bool repeated = s > 0 && e.Club == h.Seasons[s - 1].Club;
        text(e.Club, repeated ? 0 : storedLength(e.Club));
        put(static_cast<std::byte>(e.Appearances));
        put(static_cast<std::byte>(e.Goals));
    }
    put(static_cast<std::byte>(kEndMark));
}

struct HistoryAppend {
    Bytes& out;
    void operator()(std::byte b) { out.push_back(b); }
    void operator()(const std::byte* p, std::size_t n) { out.insert(out.end(), p, p + n); }
};

/// Whether writing a history gives exactly `bytes`, found without writing it.
class HistoryMatch {
  public:
    explicit HistoryMatch(std::span<const std::byte> bytes) : bytes_(bytes) {}
    void operator()(std::byte b) {
        same_ = same_ && at_ < bytes_.size() && bytes_[at_] == b;
        ++at_;
    }
    void operator()(const std::byte* p, std::size_t n) {
        same_ = same_ && n <= bytes_.size() - std::min(at_, bytes_.size()) &&
                std::memcmp(bytes_.data() + at_, p, n) == 0;
        at_ += n;
    }
    bool matches() const { return same_ && at_ == bytes_.size(); }

  private:
    std::span<const std::byte> bytes_;
    std::size_t at_ = 0;
    bool same_ = true;
};

} // namespace

std::vector<HistoryRecord> decodeHistories(std::span<const std::byte> file, bool capsHistory,
                                           const std::string& fileName, platform::Progress* progress) {
    std::vector<HistoryRecord> table;
    decodeHistories(file, capsHistory, fileName, progress, table);
    return table;
}

namespace {

std::size_t historyCount(std::span<const std::byte> file, const std::string& fileName) {
    if (file.size() < 2) throw DataError(fileName + ": the file is too short to hold its record count.");
    const std::size_t n = std::to_integer<std::size_t>(file[0]) + 256 * std::to_integer<std::size_t>(file[1]);
    if (n > kHistoryCapacity)
        throw DataError(fileName + ": the file holds " + std::to_string(n) +
                        " histories; the history table holds at most " + std::to_string(kHistoryCapacity) +
                        ".");
    return n;
}

void requireEnd(const Reader& in, std::size_t n, const std::string& fileName) {
    if (in.remaining() != 0)
        throw DataError(fileName + ": " + std::to_string(in.remaining()) + " bytes follow the last of its " +
                        std::to_string(n) + " history records.");
}

} // namespace

void decodeHistories(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                     platform::Progress* progress, std::vector<HistoryRecord>& out, std::uint32_t image) {
    const std::size_t n = historyCount(file, fileName);
    Reader in(file.subspan(2), fileName);
    // Records already in the table are overwritten in place and keep their season storage from load to load;
    // new ones are added as the file proves to hold them, so a count the bytes cannot back allocates nothing.
    const std::size_t smallestRecord = capsHistory ? 6 : 4;
    if (out.size() > n) out.resize(n);
    reserveFresh(out, std::min(n, in.remaining() / smallestRecord));
    const std::size_t reused = out.size();
    int shown = -1;
    for (std::size_t i = 1; i <= n; ++i) {
        const int percent = percentOf(static_cast<std::int64_t>(i), static_cast<std::int64_t>(n));
        if (progress && percent != shown) progress->setValue(shown = percent);
        in.setRecord(i);
        HistoryRecord& h = i <= reused ? out[i - 1] : out.emplace_back();
        const std::size_t start = in.position();
        try {
            readHistory(in, capsHistory, h);
        } catch (...) {
            out.resize(i - 1); // nothing of an earlier load stays behind the records read
            throw;
        }
        h.Origin = image ? RecordOrigin{image, static_cast<std::uint32_t>(2 + start),
                                        static_cast<std::uint32_t>(in.position() - start)}
                         : RecordOrigin{};
    }
    requireEnd(in, n, fileName);
}

void forEachHistory(std::span<const std::byte> file, bool capsHistory, const std::string& fileName,
                    const std::function<void(const HistoryRecord&)>& each) {
    const std::size_t n = historyCount(file, fileName);
    Reader in(file.subspan(2), fileName);
    HistoryRecord h;
    for (std::size_t i = 1; i <= n; ++i) {
        in.setRecord(i);
        readHistory(in, capsHistory, h);
        each(h);
    }
    requireEnd(in, n, fileName);
}

const void* historyTag(bool capsHistory) {
    static const char plain = 0, caps = 0;
    return capsHistory ? &caps : &plain;
}

namespace {

/// The bytes `h` was read from, when there are any.
std::span<const std::byte> sourceOf(const SourceImages* sources, const HistoryRecord& h, bool caps) {
    if (!sources || h.Origin.image == 0) return {};
    return sources->bytesOf(h.Origin, historyTag(caps));
}

/// Whether `bytes` still decode to exactly the values of `h`; `scratch` keeps its season storage from record
/// to record.
bool decodesTo(std::span<const std::byte> bytes, const HistoryRecord& h, bool caps, HistoryRecord& scratch) {
    const std::string name = "history";
    Reader in(bytes, name);
    try {
        readHistory(in, caps, scratch);
    } catch (const DataError&) {
        return false;
    }
    return in.remaining() == 0 && scratch == h;
}

/// The bytes `h` was read from when they still decode to exactly its values.
std::span<const std::byte> unchangedHistory(const SourceImages* sources, const HistoryRecord& h, bool caps,
                                            HistoryRecord& scratch) {
    const auto bytes = sourceOf(sources, h, caps);
    return !bytes.empty() && decodesTo(bytes, h, caps, scratch) ? bytes : std::span<const std::byte>{};
}

/// What a save writes for `h` from the bytes it was read from: those bytes when writing `h` gives them back
/// (the usual case, found without decoding them again) or when they decode to exactly its values (a form the
/// writer would not choose, kept as read); empty when `h` is written anew.
std::span<const std::byte> keptSource(const SourceImages* sources, const HistoryRecord& h, bool caps,
                                      HistoryRecord& scratch) {
    const auto bytes = sourceOf(sources, h, caps);
    if (bytes.empty()) return {};
    HistoryMatch match(bytes);
    writeHistory(match, h, caps);
    return match.matches() || decodesTo(bytes, h, caps, scratch) ? bytes : std::span<const std::byte>{};
}

/// The image the histories were read from, when a save would write it back exactly (all of its records, in
/// order, none changed).
std::span<const std::byte> unchangedHistoryImage(const SourceImages* sources,
                                                 std::span<const HistoryRecord> records, bool caps) {
    if (!sources || records.empty()) return {};
    const std::uint32_t id = records.front().Origin.image;
    const auto image = sources->image(id, historyTag(caps));
    if (image.size() < 2 ||
        std::to_integer<std::size_t>(image[0]) + 256 * std::to_integer<std::size_t>(image[1]) !=
            records.size())
        return {};
    HistoryRecord scratch;
    std::size_t at = 2;
    for (const HistoryRecord& h : records) {
        if (h.Origin.image != id || h.Origin.offset != at || keptSource(sources, h, caps, scratch).empty())
            return {};
        at += h.Origin.length;
    }
    return at == image.size() ? image : std::span<const std::byte>{};
}

} // namespace

std::vector<std::string> historyFieldsNotKept(std::span<const std::byte> record, bool capsHistory) {
    const std::string name = "history";
    Reader in(record, name);
    HistoryRecord h;
    std::vector<std::string> lost;
    readHistory(in, capsHistory, h, &lost);
    return lost;
}

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const HistoryRecord& record,
                                       bool capsHistory) {
    HistoryRecord scratch;
    const auto bytes = unchangedHistory(&sources, record, capsHistory, scratch);
    if (bytes.empty()) return {};
    try {
        return historyFieldsNotKept(bytes, capsHistory);
    } catch (const DataError&) {
        return {};
    }
}

Bytes encodeHistories(std::span<const HistoryRecord> records, bool capsHistory, platform::Progress* progress,
                      const SourceImages* sources) {
    if (records.size() > kHistoryCapacity) throw DataError("More histories than the history table holds.");
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].Seasons.size() > kMaxSeasons)
            throw DataError("History \"" + std::string(textOf(records[i].HistoryName)) +
                            "\" has more than 70 seasons.");
    Bytes out;
    reserveFresh(out, 2 + records.size() * 160);
    out.push_back(static_cast<std::byte>(records.size() % 256));
    out.push_back(static_cast<std::byte>(records.size() / 256));
    HistoryRecord scratch;
    HistoryAppend append{out};
    int shown = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int percent =
            percentOf(static_cast<std::int64_t>(i + 1), static_cast<std::int64_t>(records.size()));
        if (progress && percent != shown) progress->setValue(shown = percent);
        const auto source = keptSource(sources, records[i], capsHistory, scratch);
        if (source.empty())
            writeHistory(append, records[i], capsHistory);
        else
            out.insert(out.end(), source.begin(), source.end());
    }
    return out;
}

std::uint64_t maxHistoryFileSize(bool capsHistory) {
    // Each text with its length byte, caps and goals, every season at its longest, the end mark.
    constexpr std::uint64_t season = 1 + 1 + 35 + 1 + 1;
    const std::uint64_t record =
        (1 + 70) + (1 + 35) + (1 + 13) + (capsHistory ? 2 : 0) + kMaxSeasons * season + 1;
    return 2 + kHistoryCapacity * record;
}

std::vector<HistoryRecord> LoadHistories(const HistoryFormat& format, platform::Progress& progress) {
    std::vector<HistoryRecord> table;
    LoadHistories(format, progress, table);
    return table;
}

void LoadHistories(const HistoryFormat& format, platform::Progress& progress,
                   std::vector<HistoryRecord>& table, SourceImages* sources) {
    progress.setLabel("Loading Player Histories: ");
    Bytes bytes = readFile(format.file, maxHistoryFileSize(format.CapsHistory),
                           "the history table holds at most 20000 histories of at most 70 seasons");
    if (!sources) {
        decodeHistories(bytes, format.CapsHistory, displayName(format.file), &progress, table);
        return;
    }
    const auto kept = sources->add(std::move(bytes), historyTag(format.CapsHistory));
    decodeHistories(kept.bytes, format.CapsHistory, displayName(format.file), &progress, table, kept.id);
}

PendingFile encodeHistoryFile(const HistoryFormat& format, std::span<const HistoryRecord> records,
                              platform::Progress& progress, const SourceImages* sources) {
    progress.setLabel("Writing Player Histories: ");
    if (const auto whole = unchangedHistoryImage(sources, records, format.CapsHistory); !whole.empty()) {
        progress.setValue(100);
        return {format.file, {}, whole};
    }
    return {format.file, encodeHistories(records, format.CapsHistory, &progress, sources)};
}

void SaveHistories(const HistoryFormat& format, std::span<const HistoryRecord> records,
                   platform::Progress& progress) {
    const PendingFile file = encodeHistoryFile(format, records, progress);
    replaceFilesAtomically(format.file.parent_path(), std::span(&file, 1));
}

} // namespace gamedata
