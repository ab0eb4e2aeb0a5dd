/*
 * Turns fixed-size file records into in-memory records and back by walking a table of rows, and
 * tests whether a record still matches the bytes it came from. Building a Layout joins
 * neighbouring plain-copy rows into `runs`, and decodeFields, fieldsMatch and encodeFields all
 * step through that shorter list. None of the three checks buffer lengths, so requireRecordBytes
 * has to run first, as decodeRecord and encodeRecord do.
 */
#include "gamedata/Layout.h"

#include "gamedata/DataError.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace gamedata {

namespace {

// True when the file bytes and the member bytes are identical, so a plain copy serves. A Byte row
// in a U16 or I32 member fails because the value is widened.
bool sameBytes(const FieldDesc& f) {
    return f.encoding == Encoding::Text || f.encoding == Encoding::Kept ||
           (f.encoding == Encoding::Byte && f.memberType == MemberType::U8);
}

} // namespace

// `fields` only views the caller's rows, so they must outlive the layout. Every row must end
// within recordSize, since nothing here checks it.
Layout::Layout(std::string_view layoutName, std::size_t size, std::span<const FieldDesc> rows)
    : name(layoutName), recordSize(size), fields(rows) {
    for (const FieldDesc& f : rows) {
        if (!runs.empty()) {
            FieldDesc& last = runs.back();
            // Rows must touch in the file and in the record alike; a gap on either side, such as
            // padding, starts a new run. A one-byte U8 at 4 in both, followed by a 10-byte text at
            // 5 in both, becomes one 11-byte run at 4.
            if (sameBytes(last) && sameBytes(f) && f.fileOffset == last.fileOffset + last.width &&
                f.memberOffset == last.memberOffset + last.width) {
                // The joined row is Kept, so it passes sameBytes again and can take in the next
                // row too.
                last = FieldDesc{"",
                                 last.fileOffset,
                                 last.width + f.width,
                                 Encoding::Kept,
                                 last.memberOffset,
                                 MemberType::Raw};
                continue;
            }
        }
        runs.push_back(f);
    }
}

} // namespace gamedata

namespace gamedata::detail {

void requireRecordBytes(const Layout& layout, std::size_t size) {
    if (size < layout.recordSize)
        throw DataError(std::string(layout.name) + ": a record needs " + std::to_string(layout.recordSize) +
                        " bytes; " + std::to_string(size) + " were given.");
}

void decodeFields(const Layout& layout, std::span<const std::byte> in, std::byte* record) {
    for (const FieldDesc& f : layout.runs) {
        const auto bytes = in.subspan(f.fileOffset, f.width);
        std::byte* member = record + f.memberOffset;
        switch (f.encoding) {
        case Encoding::Byte:
            storeMember(member, f.memberType, std::to_integer<std::uint8_t>(bytes[0]));
            break;
        case Encoding::Pair:
            storeMember(member, f.memberType, readPair(bytes.first<2>()));
            break;
        case Encoding::PairMinusOne: {
            // 255 is tested before narrowing, while the full pair value is still there.
            const int v = readPair(bytes.first<2>());
            storeMember(member, f.memberType, v == 255 ? -1 : v);
            break;
        }
        case Encoding::Quad:
            storeMember(member, f.memberType, readQuad(bytes.first<4>()));
            break;
        case Encoding::Text:
        case Encoding::Kept:
            std::copy(bytes.begin(), bytes.end(), member);
            break;
        }
    }
}

bool fieldsMatch(const Layout& layout, std::span<const std::byte> in, const std::byte* record) {
    for (const FieldDesc& f : layout.runs) {
        const auto bytes = in.subspan(f.fileOffset, f.width);
        const std::byte* member = record + f.memberOffset;
        switch (f.encoding) {
        case Encoding::Text:
        case Encoding::Kept:
            if (std::memcmp(bytes.data(), member, f.width) != 0) return false;
            break;
        default: {
            // The value the decoder would store, stored the same way, then compared with the member.
            std::array<std::byte, 4> decoded{};
            const std::int64_t value =
                f.encoding == Encoding::Byte   ? std::to_integer<std::uint8_t>(bytes[0])
                : f.encoding == Encoding::Quad ? readQuad(bytes.first<4>())
                : f.encoding == Encoding::PairMinusOne && readPair(bytes.first<2>()) == 255
                    ? -1
                    : readPair(bytes.first<2>());
            // Going through the member type applies the same narrowing as decoding: a pair of 300
            // in a U8 member becomes 44 on both sides and matches.
            storeMember(decoded.data(), f.memberType, value);
            if (loadMember(decoded.data(), f.memberType) != loadMember(member, f.memberType)) return false;
        }
        }
    }
    return true;
}

void encodeFields(const Layout& layout, const std::byte* record, std::span<std::byte> out) {
    // Clears just recordSize bytes, so anything after them in a longer buffer stays as it was. It
    // must come before the rows are written.
    std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(layout.recordSize), std::byte{0});
    for (const FieldDesc& f : layout.runs) {
        const auto bytes = out.subspan(f.fileOffset, f.width);
        const std::byte* member = record + f.memberOffset;
        switch (f.encoding) {
        case Encoding::Byte:
            bytes[0] = static_cast<std::byte>(static_cast<std::uint8_t>(loadMember(member, f.memberType)));
            break;
        case Encoding::Pair:
        case Encoding::PairMinusOne:
            writePair(bytes.first<2>(), loadMember(member, f.memberType));
            break;
        case Encoding::Quad:
            writeQuad(bytes.first<4>(), loadMember(member, f.memberType));
            break;
        case Encoding::Text:
        case Encoding::Kept:
            std::copy(member, member + f.width, bytes.begin());
            break;
        }
    }
}

} // namespace gamedata::detail
