#pragma once
#include "gamedata/Layout.h"
#include "gamedata/RecordOrigin.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace gamedata {

/// The bytes of the files a data set was loaded from, kept so that a save writes every record nobody changed
/// back from exactly the bytes it was read from, whatever its values (a UID of FF FF FF FF, a name holding a
/// tab). Each file image carries the layout it was read with (`tag`: the Layout, or a marker for the history
/// forms); its bytes serve only a save in that same layout.
class SourceImages {
  public:
    struct Added {
        std::uint32_t id;
        std::span<const std::byte> bytes; ///< the kept bytes, to decode from
    };
    Added add(std::vector<std::byte> bytes, const void* tag);
    /// The whole image when it was read with this layout, else empty.
    std::span<const std::byte> image(std::uint32_t id, const void* tag) const;
    /// The record's bytes when it was read from an image of this layout, else empty.
    std::span<const std::byte> bytesOf(const RecordOrigin& origin, const void* tag) const;
    void clear() { images_.clear(); }
    bool empty() const { return images_.empty(); }

  private:
    struct Image {
        std::uint32_t id;
        const void* tag;
        std::shared_ptr<const std::vector<std::byte>> bytes;
    };
    std::vector<Image> images_;
};

/// The bytes `record` was read from when they still decode to exactly its values (it was not changed), else
/// empty: the bytes a save writes for it instead of encoding it.
template <class Record>
std::span<const std::byte> unchangedSource(const SourceImages* sources, const Record& record,
                                           const Layout& layout) {
    if (!sources || record.Origin.image == 0) return {};
    const auto bytes = sources->bytesOf(record.Origin, &layout);
    if (bytes.size() != layout.recordSize) return {};
    return detail::fieldsMatch(layout, bytes, reinterpret_cast<const std::byte*>(&record))
               ? bytes
               : std::span<const std::byte>{};
}

/// The image that `records` were read from when they are all of its records in order, none changed, after a
/// header of `headerSize` bytes: a file that a save writes back exactly as it was read. Empty otherwise.
template <class Record>
std::span<const std::byte> unchangedImage(const SourceImages* sources, std::span<const Record> records,
                                          const Layout& layout, std::size_t headerSize) {
    if (!sources || records.empty()) return {};
    const std::uint32_t id = records.front().Origin.image;
    const auto image = sources->image(id, &layout);
    if (image.size() != headerSize + records.size() * layout.recordSize) return {};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const RecordOrigin& o = records[i].Origin;
        const std::size_t at = headerSize + i * layout.recordSize;
        if (o.image != id || o.offset != at ||
            !detail::fieldsMatch(layout, image.subspan(at, layout.recordSize),
                                 reinterpret_cast<const std::byte*>(&records[i])))
            return {};
    }
    return image;
}

/// The fields of a record's bytes that encoding their decoded values would not give back as read ("bytes
/// 230-240" for bytes no field covers): what changes when an edited record is written anew.
std::vector<std::string> fieldsNotKept(const Layout& layout, std::span<const std::byte> bytes);

/// What a change to `record` would lose of the bytes it was read from; empty when it was not read from a file
/// of this layout, or was changed already (its bytes are written anew in any case).
template <class Record>
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const Record& record,
                                       const Layout& layout) {
    const auto bytes = unchangedSource(&sources, record, layout);
    return bytes.empty() ? std::vector<std::string>{} : fieldsNotKept(layout, bytes);
}

} // namespace gamedata
