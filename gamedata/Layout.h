#pragma once
#include "gamedata/Encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gamedata {

/// How a field's value is held in the in-memory record.
enum class MemberType : std::uint8_t { U8, U16, I32, Raw };

/// How a field is stored in the file.
enum class Encoding : std::uint8_t {
    Byte,         ///< one byte
    Pair,         ///< 7-bit pair; into a U8 member it keeps the value modulo 256
    PairMinusOne, ///< 7-bit pair whose value 255 reads as -1 (players.db1 potential)
    Quad,         ///< 7-bit quad
    Text,         ///< fixed text, copied whole
    Kept,         ///< bytes no field interprets, copied whole into the record's KeptBytes
};

/// One row of a layout table: where a field sits in the file record and in the in-memory record.
struct FieldDesc {
    std::string_view name;
    std::size_t fileOffset;
    std::size_t width; ///< bytes in the file
    Encoding encoding;
    std::size_t memberOffset; ///< offsetof the member in the record (standard-layout records)
    MemberType memberType;
};

struct Layout {
    Layout(std::string_view name, std::size_t recordSize, std::span<const FieldDesc> fields);

    std::string_view name;
    std::size_t recordSize;
    /// One row a field, as the file format is documented.
    std::span<const FieldDesc> fields;
    /// What decoding, encoding and comparing a record walk: `fields`, with each stretch of adjacent rows that
    /// hold the same bytes in the file as in the record (texts, kept bytes, a byte in a one-byte member) made
    /// one row. A record of a few dozen fields is then a few copies instead of a step per field.
    std::vector<FieldDesc> runs;
};

namespace detail {

inline std::int64_t loadMember(const std::byte* p, MemberType t) {
    switch (t) {
    case MemberType::U8:
        return std::to_integer<std::uint8_t>(*p);
    case MemberType::U16: {
        std::uint16_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case MemberType::I32: {
        std::int32_t v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case MemberType::Raw:
        break;
    }
    return 0;
}

inline void storeMember(std::byte* p, MemberType t, std::int64_t value) {
    switch (t) {
    case MemberType::U8:
        *p = static_cast<std::byte>(static_cast<std::uint8_t>(value));
        break;
    case MemberType::U16: {
        auto v = static_cast<std::uint16_t>(value);
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case MemberType::I32: {
        auto v = static_cast<std::int32_t>(value);
        std::memcpy(p, &v, sizeof v);
        break;
    }
    case MemberType::Raw:
        break;
    }
}

void decodeFields(const Layout& layout, std::span<const std::byte> in, std::byte* record);
/// Throws DataError when a buffer is shorter than the layout's record.
void requireRecordBytes(const Layout& layout, std::size_t size);
void encodeFields(const Layout& layout, const std::byte* record, std::span<std::byte> out);
/// True when decoding `in` would give every member the value it holds now (a record read from these bytes
/// and not changed since); compares field by field without building a record.
bool fieldsMatch(const Layout& layout, std::span<const std::byte> in, const std::byte* record);

} // namespace detail

/// Decodes one record of layout.recordSize bytes into rec by the layout's table.
template <class Record> void decodeRecord(const Layout& layout, std::span<const std::byte> in, Record& rec) {
    static_assert(std::is_standard_layout_v<Record>, "layouts address members by offset");
    detail::requireRecordBytes(layout, in.size());
    detail::decodeFields(layout, in, reinterpret_cast<std::byte*>(&rec));
}

/// Encodes rec into layout.recordSize bytes; bytes no row covers are zero.
template <class Record> void encodeRecord(const Layout& layout, const Record& rec, std::span<std::byte> out) {
    static_assert(std::is_standard_layout_v<Record>, "layouts address members by offset");
    detail::requireRecordBytes(layout, out.size());
    detail::encodeFields(layout, reinterpret_cast<const std::byte*>(&rec), out);
}

} // namespace gamedata
