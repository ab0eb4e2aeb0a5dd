#pragma once
// Shared reading and writing of the fixed-record files (header, then records back to back).
#include "gamedata/DataError.h"
#include "gamedata/Encoding.h"
#include "gamedata/FileIO.h"
#include "gamedata/FreshMemory.h"
#include "gamedata/Layout.h"
#include "gamedata/SourceImages.h"
#include "platform/Progress.h"

#include <string>
#include <vector>

namespace gamedata::detail {

/// Checks a fixed-record file's shape and returns its number of records.
std::size_t checkedRecordCount(std::size_t fileSize, std::size_t headerSize, std::size_t recordSize,
                               const std::string& fileName, std::size_t capacityLeft,
                               std::string_view tableName, std::size_t capacity);

/// Appends `count` records decoded in place at the end of `out` (no temporary copies of the large records);
/// with an image id each record remembers its bytes in it.
template <class Record, class Decode>
void decodeRecords(std::span<const std::byte> file, std::size_t headerSize, std::size_t recordSize,
                   std::size_t count, platform::Progress* progress, std::vector<Record>& out, Decode decode,
                   std::uint32_t image = 0) {
    const std::size_t first = out.size();
    reserveFresh(out, first + count);
    out.resize(first + count);
    int shown = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = headerSize + i * recordSize;
        decode(file.subspan(at, recordSize), out[first + i]);
        out[first + i].Origin = image ? RecordOrigin{image, static_cast<std::uint32_t>(at),
                                                     static_cast<std::uint32_t>(recordSize)}
                                      : RecordOrigin{};
        if (progress) {
            const int percent =
                percentOf(static_cast<std::int64_t>(at + recordSize), static_cast<std::int64_t>(file.size()));
            if (percent != shown) progress->setValue(shown = percent);
        }
    }
}

/// The header of the file currently on disk, which a save writes back byte for byte.
Bytes headerOnDisk(const std::filesystem::path& path, std::size_t headerSize);

/// The image the records were read from, when a save would write it back exactly: every record unchanged and
/// in place, and the header on disk still the image's. Empty otherwise.
template <class Record>
std::span<const std::byte> wholeImage(const SourceImages* sources, std::span<const Record> records,
                                      const Layout& layout, std::size_t headerSize,
                                      const std::filesystem::path& path) {
    const auto image = unchangedImage(sources, records, layout, headerSize);
    if (image.empty()) return {};
    const Bytes header = headerOnDisk(path, headerSize);
    return std::equal(header.begin(), header.end(), image.begin()) ? image : std::span<const std::byte>{};
}

/// Reports i / n * 100 when it changes.
class PercentReporter {
  public:
    PercentReporter(platform::Progress& progress, std::size_t total) : progress_(progress), total_(total) {}
    void step(std::size_t done) {
        const int p = percentOf(static_cast<std::int64_t>(done), static_cast<std::int64_t>(total_));
        if (p != shown_) progress_.setValue(shown_ = p);
    }

  private:
    platform::Progress& progress_;
    std::size_t total_;
    int shown_ = -1;
};

} // namespace gamedata::detail

namespace gamedata::detail {

/// Appends a one-file kind's records (teams, managers) after checking the file's shape and the capacity.
template <class Record, class Read>
void appendFixedFile(std::span<const std::byte> file, std::size_t headerSize, std::size_t recordSize,
                     const std::string& fileName, std::string_view tableName, std::size_t capacity,
                     platform::Progress* progress, std::vector<Record>& out, Read read, std::uint32_t image) {
    const std::size_t count =
        checkedRecordCount(file.size(), headerSize, recordSize, fileName, capacity, tableName, capacity);
    decodeRecords(file, headerSize, recordSize, count, progress, out, read, image);
}

/// The new contents of a one-file kind: its header as on disk, then every record.
template <class Record, class Write>
PendingFile encodeFixedFile(const std::filesystem::path& path, std::size_t headerSize, std::size_t recordSize,
                            std::span<const Record> records, const std::string& label,
                            platform::Progress& progress, Write write) {
    PendingFile out{path, headerOnDisk(path, headerSize)};
    progress.setLabel(label);
    reserveFresh(out.bytes, headerSize + records.size() * recordSize);
    out.bytes.resize(headerSize + records.size() * recordSize);
    PercentReporter report(progress, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        write(records[i], std::span(out.bytes).subspan(headerSize + i * recordSize, recordSize));
        report.step(i + 1);
    }
    return out;
}

} // namespace gamedata::detail

namespace gamedata::detail {

/// What tells the one-file kinds (teams, managers) apart besides their layout.
struct FixedKind {
    std::string_view table;
    std::size_t capacity;
    const char* loadingLabel;
    const char* writingLabel;
};

template <class Record>
void decodeFixedKind(std::span<const std::byte> file, const Layout& layout, std::size_t headerSize,
                     const FixedKind& kind, const std::string& fileName, platform::Progress* progress,
                     std::vector<Record>& table, std::uint32_t image = 0) {
    table.clear();
    appendFixedFile(
        file, headerSize, layout.recordSize, fileName, kind.table, kind.capacity, progress, table,
        [&](std::span<const std::byte> b, Record& r) { decodeRecord(layout, b, r); }, image);
}

template <class Record>
void loadFixedKind(const std::filesystem::path& path, const Layout& layout, std::size_t headerSize,
                   const FixedKind& kind, platform::Progress& progress, std::vector<Record>& table,
                   SourceImages* sources) {
    progress.setLabel(kind.loadingLabel);
    const std::string limit = "the " + std::string(kind.table) + " table holds at most " +
                              std::to_string(kind.capacity) + " records";
    Bytes bytes = readFile(path, headerSize + kind.capacity * layout.recordSize, limit);
    if (!sources) {
        decodeFixedKind(bytes, layout, headerSize, kind, displayName(path), &progress, table);
        return;
    }
    const auto kept = sources->add(std::move(bytes), &layout);
    decodeFixedKind(kept.bytes, layout, headerSize, kind, displayName(path), &progress, table, kept.id);
}

template <class Record>
PendingFile encodeFixedKind(const std::filesystem::path& path, const Layout& layout, std::size_t headerSize,
                            const FixedKind& kind, std::span<const Record> records,
                            platform::Progress& progress, const SourceImages* sources) {
    if (records.size() > kind.capacity)
        throw DataError("More records than the " + std::string(kind.table) + " table holds.");
    if (auto whole = wholeImage(sources, records, layout, headerSize, path); !whole.empty()) {
        progress.setLabel(kind.writingLabel);
        progress.setValue(100);
        return PendingFile{path, {}, whole};
    }
    return encodeFixedFile(path, headerSize, layout.recordSize, records, kind.writingLabel, progress,
                           [&](const Record& r, std::span<std::byte> out) {
                               const auto source = unchangedSource(sources, r, layout);
                               if (source.empty())
                                   encodeRecord(layout, r, out);
                               else
                                   std::copy(source.begin(), source.end(), out.begin());
                           });
}

} // namespace gamedata::detail
