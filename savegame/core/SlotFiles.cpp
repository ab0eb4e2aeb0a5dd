/*
 * Turns the data files of a save slot into tables of records and back. Each direction is written
 * once as a template: decodeFrom pulls words, texts and blocks from a reader over memory or over a
 * file, and encodeInto pushes the same layout into a callable that appends to a byte vector or
 * gathers chunks for a stream. Decoding checks lengths against the bytes left before taking memory
 * for them; encoding refuses counts and texts that a 16-bit word cannot hold. Whatever follows the
 * last record travels unread as the tail, so a decoded file encodes to the same bytes.
 */
#include "savegame/core/SlotFiles.h"

#include "gamedata/DataError.h"
#include "gamedata/FreshMemory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>

namespace savegame {

using gamedata::Bytes;
using gamedata::DataError;

namespace {

// The general case stands for TPlayer, which is why it has no specialization below. A further
// record type without its own line would silently be decoded with the players' trailing size and
// reported as Players.
template <class Record> constexpr SlotFile kFileOf = SlotFile::Players;
template <> constexpr SlotFile kFileOf<TTeam> = SlotFile::Teams;
template <> constexpr SlotFile kFileOf<TManager> = SlotFile::Managers;
template <> constexpr SlotFile kFileOf<TRule> = SlotFile::Rules;

/// Reads front to back; every read is bounded by the bytes there are and says whether it could be made.
class Reader {
  public:
    // Neither the bytes nor the name is copied, so both must outlive the reader.
    Reader(std::span<const std::byte> bytes, const std::string& name) : bytes_(bytes), name_(name) {}

    std::size_t size() const { return bytes_.size(); }
    std::size_t position() const { return pos_; }
    std::size_t left() const { return bytes_.size() - pos_; }
    // The low byte comes first: bytes 34 12 (hex) give 0x1234, that is 4660. When fewer than two
    // bytes are left, nothing is consumed and out keeps its value.
    bool word(std::size_t& out) {
        if (left() < 2) return false;
        out = std::to_integer<std::size_t>(bytes_[pos_]) | std::to_integer<std::size_t>(bytes_[pos_ + 1])
                                                               << 8;
        pos_ += 2;
        return true;
    }
    // All or nothing: a count beyond the end moves neither the position nor any byte. A count of 0
    // succeeds without memcpy, whose pointers must be valid even for no bytes, while an empty span
    // may have a null one.
    bool take(void* out, std::size_t count) {
        if (count > left()) return false;
        if (count > 0) std::memcpy(out, bytes_.data() + pos_, count);
        pos_ += count;
        return true;
    }
    [[noreturn]] void fail(const std::string& what) const { throw DataError(name_ + ": " + what); }

  private:
    std::span<const std::byte> bytes_;
    const std::string& name_;
    std::size_t pos_ = 0;
};

/// Reader's reads over a file read in pieces through a window that is reused: a large file never takes memory
/// of its own size, and the window stays in the processor's cache.
class FileReader {
  public:
    // The window starts uninitialised, which is sound because take copies only from the part below
    // filled_. The name is held by reference and must outlive the reader.
    FileReader(const std::filesystem::path& path, const std::string& name)
        : file_(path), name_(name), window_(std::make_unique_for_overwrite<std::byte[]>(kWindow)) {}

    std::size_t size() const { return static_cast<std::size_t>(file_.size()); }
    std::size_t position() const { return pos_; }
    std::size_t left() const { return size() - pos_; }
    bool word(std::size_t& out) {
        std::uint8_t w[2];
        if (!take(w, 2)) return false;
        out = std::size_t{w[0]} | std::size_t{w[1]} << 8;
        return true;
    }
    // The request is checked against the whole file first, then served across as many windows as
    // it needs. With an empty window, 300000 bytes come as 262144 from one fill and 37856 from the
    // next. If a refill throws midway, out has already been partly written.
    bool take(void* out, std::size_t count) {
        if (count > left()) return false;
        auto* to = static_cast<std::byte*>(out);
        while (count > 0) {
            if (at_ == filled_) refill();
            const std::size_t n = std::min(count, filled_ - at_);
            std::memcpy(to, window_.get() + at_, n);
            at_ += n;
            pos_ += n;
            to += n;
            count -= n;
        }
        return true;
    }
    [[noreturn]] void fail(const std::string& what) const { throw DataError(name_ + ": " + what); }

  private:
    static constexpr std::size_t kWindow = std::size_t{1} << 18;
    // Overwrites the window from its start, so it may run only once every byte in it has been
    // handed out (at_ == filled_).
    void refill() {
        at_ = 0;
        filled_ = file_.read(std::span(window_.get(), kWindow));
        // Without this stop, take would copy 0 bytes per round and loop forever, since it still
        // expects bytes that the file no longer gives.
        if (filled_ == 0)
            fail("the file became shorter while it was being read (another program may be writing it).");
    }

    gamedata::PieceReader file_;
    const std::string& name_;
    std::unique_ptr<std::byte[]> window_;
    // pos_ counts from the start of the file, at_ and filled_ within the window. Both window marks
    // start at 0, so the first read finds the window used up and fills it.
    std::size_t pos_ = 0, at_ = 0, filled_ = 0;
};

// In is Reader or FileReader; the two offer the same size, left, word, take and fail, so both
// sources share these checks and messages.
template <class Record, class In> SlotFileContents<Record> decodeFrom(In& in, const LoadProgress& progress) {
    constexpr SlotFile kind = kFileOf<Record>;
    std::size_t words = 0;
    if (!in.word(words)) in.fail("the file is shorter than its 2-byte record count.");
    const int count = static_cast<int>(words);
    const std::size_t trailing = trailingBlockSize(kind);
    // Each record takes at least its length words and its block: refuse a count the bytes cannot back
    // before any memory is taken for it.
    constexpr std::size_t kSmallest = 2 * Record::kStrings + Record::kBlock;
    // This is a lower bound that counts every text as empty, so passing it does not prove the
    // records fit; the reads below still check. For teams with a count of 0, at least 4625 bytes
    // must follow the count word.
    if (static_cast<std::size_t>(count) * kSmallest + trailing > in.left())
        in.fail("the file holds " + std::to_string(in.size()) + " bytes, too few for its " +
                std::to_string(count) + " records" +
                (trailing ? " and its " + std::to_string(trailing) + "-byte trailing block." : "."));
    SlotFileContents<Record> out;
    gamedata::reserveFresh(out.records, static_cast<std::size_t>(count));
    // For 1000 records the step is 50, giving calls at 50, 100 and so on to 950; 1000 itself is
    // left to the call after the tail. Below 20 records the step is 0, and the step > 0 test keeps
    // the remainder from dividing by zero.
    const int step = count / 20;
    if (progress) progress(kind, 0, count);
    for (int r = 0; r < count; ++r) {
        // Made one at a time: the record is still in the cache when its bytes are copied in, where a
        // table made whole first would be written twice through memory.
        Record& rec = out.records.emplace_back();
        rec.number = static_cast<std::uint16_t>(r);
        // Turns false at the first length word or text that does not fit. The break leaves only
        // the loop over texts, so the flag carries the failure to the test after it, which then
        // skips the block.
        bool whole = true;
        for (std::string& s : rec.strings) {
            std::size_t length = 0;
            // The length is compared with the bytes left before resize, so a damaged length cannot
            // claim memory the file does not back. It also means the take below cannot run short,
            // which is why its result is not looked at.
            whole = whole && in.word(length) && length <= in.left();
            if (!whole) break;
            s.resize(length);
            in.take(s.data(), length);
        }
        if (!whole || !in.take(rec.block.bytes.data(), Record::kBlock))
            in.fail("the file ends inside record " + std::to_string(r) + " of " + std::to_string(count) +
                    ".");
        if (progress && step > 0 && (r + 1) % step == 0 && r + 1 < count) progress(kind, r + 1, count);
    }
    // Asked again because the first check left out the texts: their bytes may have used up what
    // seemed to be there for the trailing block.
    if (in.left() < trailing)
        in.fail("the file ends inside its " + std::to_string(trailing) + "-byte trailing block (" +
                std::to_string(in.left()) + " bytes found after the records).");
    // Takes everything left, not just the expected size: a team file with 4630 bytes after its
    // records keeps all 4630, and encoding writes them back.
    out.tail.resize(in.left());
    in.take(out.tail.data(), out.tail.size());
    if (progress) progress(kind, count, count);
    return out;
}

template <class Record>
SlotFileContents<Record> decodeFile(std::span<const std::byte> file, const std::string& name,
                                    const LoadProgress& progress) {
    Reader in(file, name);
    return decodeFrom<Record>(in, progress);
}

// 65535 records still pass. One more would be written as a count of 0, because the word writer
// keeps only the low 16 bits.
template <class Record> void checkCount(const SlotFileContents<Record>& contents, const std::string& name) {
    if (contents.records.size() > 65535)
        throw DataError(name + ": " + std::to_string(contents.records.size()) +
                        " records do not fit the 16-bit record count.");
}

[[noreturn]] void refuseText(unsigned record, std::size_t size, const std::string& name) {
    throw DataError(name + ": record " + std::to_string(record) + " holds a text of " + std::to_string(size) +
                    " characters; at most 65535 fit.");
}

// Asked of every text of every record on each save: the check stays inline, the message out of the way.
template <class Record> void checkText(const Record& r, const std::string& s, const std::string& name) {
    if (s.size() > 65535) [[unlikely]]
        refuseText(r.number, s.size(), name);
}

/// The file's size; throws for what its 16-bit counts and lengths cannot hold, before anything is written.
template <class Record>
std::size_t checkedSize(const SlotFileContents<Record>& contents, const std::string& name) {
    // The sum must follow encodeInto piece by piece: 2 bytes for the count, then for each record
    // its block and each text with its length word, then the tail. A text of 5 bytes adds 7.
    checkCount(contents, name);
    std::size_t size = 2 + contents.tail.size();
    for (const Record& r : contents.records) {
        size += Record::kBlock;
        for (const std::string& s : r.strings) {
            checkText(r, s, name);
            size += 2 + s.size();
        }
    }
    return size;
}

/// Hands the file's bytes to `put(data, count)` front to back. A text too long for its length word throws
/// on the way, so a caller that has not asked checkedSize first still never writes a wrong file.
template <class Record, class Put>
void encodeInto(const SlotFileContents<Record>& contents, const std::string& name, Put&& put) {
    checkCount(contents, name);
    // Mirror of the readers' word: 4660 goes out as bytes 34 12 (hex). Higher bits are dropped, so
    // each value must have passed its check first. The two bytes live only during the call, so put
    // must copy or write them before it returns.
    auto word = [&](std::size_t value) {
        const std::byte w[2] = {static_cast<std::byte>(value & 0xFF),
                                static_cast<std::byte>((value >> 8) & 0xFF)};
        put(w, 2);
    };
    word(contents.records.size());
    for (const Record& r : contents.records) {
        for (const std::string& s : r.strings) {
            checkText(r, s, name);
            word(s.size());
            put(reinterpret_cast<const std::byte*>(s.data()), s.size());
        }
        put(reinterpret_cast<const std::byte*>(r.block.bytes.data()), Record::kBlock);
    }
    put(contents.tail.data(), contents.tail.size());
}

template <class Record> Bytes encodeFile(const SlotFileContents<Record>& contents, const std::string& name) {
    Bytes out;
    // Sizing comes first and throws for anything that does not fit, so no output is built for a
    // table that cannot be written.
    gamedata::reserveFresh(out, checkedSize(contents, name));
    encodeInto(contents, name, [&](const std::byte* p, std::size_t n) { out.insert(out.end(), p, p + n); });
    return out;
}

/// Collects the small pieces of records into one chunk, so that the stream sees few large writes and no
/// buffer the size of the file is ever taken: fresh memory costs more than the encoding itself.
class ChunkedOut {
  public:
    // There is no destructor that writes the rest: whoever fills the chunk must call drain at the
    // end, or the last bytes stay behind.
    explicit ChunkedOut(std::ostream& out)
        : out_(out), chunk_(std::make_unique_for_overwrite<char[]>(kSize)) {}
    void operator()(const std::byte* p, std::size_t n) {
        if (n == 0) return; // an empty tail has no data pointer to copy from
        // With 262000 bytes held, 144 are free, so a piece of 200 first sends the chunk out and
        // then starts a new one. used_ stays at or below kSize, so the subtraction cannot wrap.
        if (n > kSize - used_) drain();
        // A piece this large bypasses the chunk. Order is kept, because any bytes held before it
        // made the test above true and have already gone out.
        if (n >= kSize) {
            out_.write(reinterpret_cast<const char*>(p), static_cast<std::streamsize>(n));
            return;
        }
        std::memcpy(chunk_.get() + used_, p, n);
        used_ += n;
    }
    void drain() {
        out_.write(chunk_.get(), static_cast<std::streamsize>(used_));
        used_ = 0;
    }

  private:
    // Small enough to stay in the processor's cache.
    static constexpr std::size_t kSize = std::size_t{1} << 18;
    std::ostream& out_;
    std::unique_ptr<char[]> chunk_;
    std::size_t used_ = 0;
};

} // namespace

std::string_view fileStem(SlotFile file) {
    switch (file) {
    case SlotFile::Players:
        return "pldata";
    case SlotFile::Rules:
        return "cpdata";
    case SlotFile::Managers:
        return "mgdata";
    case SlotFile::Teams:
        return "tmdata";
    }
    return "";
}

// The remainder keeps the slot to one digit, so adding it to '0' gives a digit character: slot 3
// of the teams gives "tmdata3.s16".
std::string slotFileName(SlotFile file, int slot) {
    return std::string(fileStem(file)) + static_cast<char>('0' + slot % 10) + ".s16";
}

// Used by decodeFrom as the least number of bytes that must follow the records, not as the exact
// size. The 0 for players makes that check pass always.
std::size_t trailingBlockSize(SlotFile file) {
    switch (file) {
    case SlotFile::Players:
        return 0;
    case SlotFile::Teams:
        return 4625;
    case SlotFile::Managers:
        return 73649;
    case SlotFile::Rules:
        return 132720;
    }
    return 0;
}

SlotFileContents<TPlayer> decodePlayers(std::span<const std::byte> file, const std::string& fileName,
                                        const LoadProgress& progress) {
    return decodeFile<TPlayer>(file, fileName, progress);
}
SlotFileContents<TTeam> decodeTeams(std::span<const std::byte> file, const std::string& fileName,
                                    const LoadProgress& progress) {
    return decodeFile<TTeam>(file, fileName, progress);
}
SlotFileContents<TManager> decodeManagers(std::span<const std::byte> file, const std::string& fileName,
                                          const LoadProgress& progress) {
    return decodeFile<TManager>(file, fileName, progress);
}
SlotFileContents<TRule> decodeRules(std::span<const std::byte> file, const std::string& fileName,
                                    const LoadProgress& progress) {
    return decodeFile<TRule>(file, fileName, progress);
}

Bytes encode(const SlotFileContents<TPlayer>& c, const std::string& n) {
    return encodeFile(c, n);
}
Bytes encode(const SlotFileContents<TTeam>& c, const std::string& n) {
    return encodeFile(c, n);
}
Bytes encode(const SlotFileContents<TManager>& c, const std::string& n) {
    return encodeFile(c, n);
}
Bytes encode(const SlotFileContents<TRule>& c, const std::string& n) {
    return encodeFile(c, n);
}

template <class Record>
std::size_t encodedSize(const SlotFileContents<Record>& contents, const std::string& fileName) {
    return checkedSize(contents, fileName);
}

// chunks is passed as an lvalue, so encodeInto fills this very object and drain finds the
// remainder. If a too-long text throws, drain is skipped, though earlier full chunks may already
// be in the stream.
template <class Record>
void encode(const SlotFileContents<Record>& contents, const std::string& fileName, std::ostream& out) {
    ChunkedOut chunks(out);
    encodeInto(contents, fileName, chunks);
    chunks.drain();
}

template <class Record>
SlotFileContents<Record> readSlotFile(const std::filesystem::path& path, const LoadProgress& progress) {
    // Must be a named local declared before the reader, which keeps only a reference to it for its
    // messages.
    const std::string name = gamedata::displayName(path);
    FileReader in(path, name);
    return decodeFrom<Record>(in, progress);
}

// The template bodies are in this source file, so other files can link only to the record types
// instantiated here. A new type needs a line for each of the three templates and its own kFileOf.
template SlotFileContents<TPlayer> readSlotFile(const std::filesystem::path&, const LoadProgress&);
template SlotFileContents<TTeam> readSlotFile(const std::filesystem::path&, const LoadProgress&);
template SlotFileContents<TManager> readSlotFile(const std::filesystem::path&, const LoadProgress&);
template SlotFileContents<TRule> readSlotFile(const std::filesystem::path&, const LoadProgress&);
template std::size_t encodedSize(const SlotFileContents<TPlayer>&, const std::string&);
template std::size_t encodedSize(const SlotFileContents<TTeam>&, const std::string&);
template std::size_t encodedSize(const SlotFileContents<TManager>&, const std::string&);
template std::size_t encodedSize(const SlotFileContents<TRule>&, const std::string&);
template void encode(const SlotFileContents<TPlayer>&, const std::string&, std::ostream&);
template void encode(const SlotFileContents<TTeam>&, const std::string&, std::ostream&);
template void encode(const SlotFileContents<TManager>&, const std::string&, std::ostream&);
template void encode(const SlotFileContents<TRule>&, const std::string&, std::ostream&);

} // namespace savegame
