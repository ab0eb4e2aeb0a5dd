/*
 * Keeps the bytes of loaded files and hands a record's original bytes back to a save that uses the
 * same layout. add stores an image under a new id, records point to it by that id and an offset,
 * and a lookup with an unknown id or a different tag gives an empty span. fieldsNotKept reports
 * which parts of a record would not survive decoding and encoding.
 */
#include "gamedata/SourceImages.h"

#include "gamedata/Records.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <string>

namespace gamedata {

SourceImages::Added SourceImages::add(std::vector<std::byte> bytes, const void* tag) {
    // Ids are unique for the whole run, so a record left from an earlier load never finds a later image.
    static std::atomic<std::uint32_t> next{1};
    const std::uint32_t id = next++;
    // The vector is held through a pointer, so its bytes stay where they are when images_ grows,
    // and the returned span remains good until the image is let go.
    auto kept = std::make_shared<const std::vector<std::byte>>(std::move(bytes));
    images_.push_back({id, tag, kept});
    return {id, std::span(*kept)};
}

std::span<const std::byte> SourceImages::image(std::uint32_t id, const void* tag) const {
    for (const Image& i : images_)
        if (i.id == id)
            return i.tag == tag ? std::span<const std::byte>(*i.bytes) : std::span<const std::byte>{};
    return {};
}

std::span<const std::byte> SourceImages::bytesOf(const RecordOrigin& origin, const void* tag) const {
    if (origin.image == 0) return {};
    for (const Image& i : images_) {
        if (i.id != origin.image) continue;
        // Widened before adding, so that a sum of narrower values cannot wrap around and pass the
        // size check.
        if (i.tag != tag || std::uint64_t{origin.offset} + origin.length > i.bytes->size()) return {};
        return std::span(*i.bytes).subspan(origin.offset, origin.length);
    }
    return {};
}

std::vector<std::string> fieldsNotKept(const Layout& layout, std::span<const std::byte> bytes) {
    // The codec addresses members by offset, so any buffer as large as the largest record will do.
    constexpr std::size_t kScratch =
        std::max({sizeof(PlayerRecord), sizeof(TeamRecord), sizeof(ManagerRecord)});
    alignas(std::max_align_t) std::array<std::byte, kScratch> record{};
    std::vector<std::byte> again(layout.recordSize);
    detail::requireRecordBytes(layout, bytes.size());
    detail::decodeFields(layout, bytes, record.data());
    detail::encodeFields(layout, record.data(), again);

    std::vector<std::string> out;
    std::vector<bool> covered(layout.recordSize, false);
    for (const FieldDesc& f : layout.fields) {
        std::fill_n(covered.begin() + static_cast<std::ptrdiff_t>(f.fileOffset), f.width, true);
        if (!std::equal(bytes.begin() + static_cast<std::ptrdiff_t>(f.fileOffset),
                        bytes.begin() + static_cast<std::ptrdiff_t>(f.fileOffset + f.width),
                        again.begin() + static_cast<std::ptrdiff_t>(f.fileOffset)))
            out.emplace_back(f.name);
    }
    // `again` started as zeros, so an uncovered byte is lost only when it is not zero. A run goes
    // on to the next covered byte, zeros included: with 230-240 uncovered and the first non-zero
    // byte at 233, it gives "bytes 233-240".
    for (std::size_t i = 0; i < layout.recordSize;) {
        if (covered[i] || bytes[i] == std::byte{0}) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end + 1 < layout.recordSize && !covered[end + 1])
            ++end;
        out.push_back("bytes " + std::to_string(i) + "-" + std::to_string(end));
        i = end + 1;
    }
    return out;
}

} // namespace gamedata
