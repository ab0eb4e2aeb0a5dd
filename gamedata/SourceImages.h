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
std::span<const std::byte> unchangedSource(const SourceImages* sources, const Record& record, const Layout& layout) {
    if (!sources || record.Origin.image == 0) return {};
    const auto bytes = sources->bytesOf(record.Origin, &layout);
    if (bytes.size() != layout.recordSize) return {};
    Record decoded = record;
    decodeRecord(layout, bytes, decoded);
    return decoded == record ? bytes : std::span<const std::byte>{};
}

/// The fields of a record's bytes that encoding their decoded values would not give back as read ("bytes
/// 230-240" for bytes no field covers): what changes when an edited record is written anew.
std::vector<std::string> fieldsNotKept(const Layout& layout, std::span<const std::byte> bytes);

/// The same for a record that is in a SourceImages; empty when it was not read from a file of this layout.
template <class Record>
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const Record& record, const Layout& layout) {
    const auto bytes = sources.bytesOf(record.Origin, &layout);
    if (bytes.size() != layout.recordSize) return {};
    return fieldsNotKept(layout, bytes);
}

} // namespace gamedata
