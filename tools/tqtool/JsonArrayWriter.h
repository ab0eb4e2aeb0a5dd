#pragma once
#include "JsonRecords.h"

#include "gamedata/Records.h"

#include <array>
#include <charconv>
#include <concepts>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tqtool {

/// Streams records as one JSON array, laid out as nlohmann's dump(2) lays out the same document (two spaces
/// a level, ": " after a key, UTF-8 unescaped above 0x7F), without building the document: each record goes
/// straight into a buffer that is handed to the stream whenever it fills. `outputName` names the stream in
/// the message of a failed write.
class JsonArrayWriter {
  public:
    JsonArrayWriter(std::ostream& out, std::string outputName);
    JsonArrayWriter(const JsonArrayWriter&) = delete;
    JsonArrayWriter& operator=(const JsonArrayWriter&) = delete;

    template <class Record> void add(const Record& record) {
        room();
        put(count_++ == 0 ? "[\n  " : ",\n  ", 4);
        object(record, 2);
    }

    /// Closes the array, hands everything to the stream and flushes it; throws DataError when it failed.
    void finish();

  private:
    // What is written before a key or an item, with its separator, line break and indentation, is copied as a
    // whole slot; the writes copy fixed sizes and move the pointer by the real length, so the buffer keeps
    // kFieldRoom bytes of slack: one key with its widest scalar value (a 70-byte name at 6 bytes a byte
    // escaped).
    static constexpr std::size_t kSlot = 64;
    static constexpr std::size_t kFieldRoom = 1024;
    static_assert(kFieldRoom >= kSlot + 2 + 6 * 70 + 8);
    static constexpr std::size_t kBufferSize = std::size_t{64} << 10;

    struct Prefix {
        char text[kSlot]; // ",\n", the indentation, then "\"Key\": " for a key
        std::uint8_t size;
    };

    static Prefix prefix(int indent, std::string_view key);

    /// The prefixes of a record type's keys in visiting order, made once per type (each type sits at one
    /// depth).
    template <class Record> static const std::vector<Prefix>& keys(int indent) {
        static const std::vector<Prefix> table = [indent] {
            std::vector<Prefix> t;
            visitFields(Record{},
                        [&](const auto& key, const auto&) { t.push_back(prefix(indent + 2, key)); });
            return t;
        }();
        return table;
    }

    template <class Record> void object(const Record& record, int indent) {
        const Prefix* key = keys<Record>(indent).data();
        put('{');
        bool first = true;
        visitFields(record, [&](const auto&, const auto& member) {
            room();
            // The first key has no comma before it.
            putSlot(*key++, first ? 1 : 0);
            first = false;
            value(member, indent + 2);
        });
        put('\n');
        spaces(indent);
        put('}');
    }

    void value(std::uint8_t v, int) {
        const Prefix& digits = kBytes[v];
        std::memcpy(p_, digits.text, 4);
        p_ += digits.size;
    }
    template <std::integral T>
    requires(!std::same_as<T, std::uint8_t>) void value(T v, int) {
        p_ = std::to_chars(p_, p_ + 24, static_cast<std::int64_t>(v)).ptr;
    }
    template <std::size_t N> void value(const gamedata::Text<N>& t, int) { text(gamedata::textOf(t)); }
    template <class T, std::size_t N> void value(const std::array<T, N>& items, int indent) {
        list(items, indent);
    }
    void value(const std::vector<gamedata::SeasonEntry>& seasons, int indent) { list(seasons, indent); }

    template <class Items> void list(const Items& items, int indent) {
        if (std::empty(items)) return put("[]", 2);
        const Prefix& item = itemPrefix(indent + 2);
        put('[');
        bool first = true;
        for (const auto& x : items) {
            room();
            putSlot(item, first ? 1 : 0);
            first = false;
            if constexpr (std::same_as<std::remove_cvref_t<decltype(x)>, gamedata::SeasonEntry>)
                object(x, indent + 2);
            else
                value(x, indent + 2);
        }
        put('\n');
        spaces(indent);
        put(']');
    }

    const Prefix& itemPrefix(int indent);
    void room() {
        if (static_cast<std::size_t>(end_ - p_) < kFieldRoom) drain();
    }
    void putSlot(const Prefix& s, int skip) {
        std::memcpy(p_, s.text + skip, kSlot - 1);
        p_ += s.size - skip;
    }
    void text(std::string_view cp1252);
    void put(char c) { *p_++ = c; }
    void put(const char* s, std::size_t n) {
        std::memcpy(p_, s, n);
        p_ += n;
    }
    void spaces(int n) {
        std::memset(p_, ' ', static_cast<std::size_t>(n));
        p_ += n;
    }
    void drain();

    static const std::array<Prefix, 256> kBytes; // "0" to "255"

    std::ostream& out_;
    std::string outputName_;
    std::unique_ptr<char[]> buffer_;
    char* p_;
    char* end_;
    std::size_t count_ = 0;
    std::vector<Prefix> items_; // item prefixes by indentation
};

} // namespace tqtool
