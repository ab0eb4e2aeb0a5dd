/*
 * Reads and writes the manager file by handing shared fixed-size-record helpers the three things
 * specific to managers: the layout, the header size and kManagers. Each entry point gets its
 * layout from layoutOf, so counting, decoding and encoding agree on the record size for a given
 * format. Saving encodes the whole file in memory first and then replaces the one on disk.
 */
#include "gamedata/ManagerFile.h"

#include "gamedata/ManagerLayouts.h"
#include "gamedata/RecordFile.h"

namespace gamedata {

namespace {
const Layout& layoutOf(const ManagerFormat& f) {
    return managerLayout(f.ManagerUidForm);
}
constexpr detail::FixedKind kManagers{"manager", kManagerCapacity,
                                      "Loading Managers: ", "Writing Managers: "};
} // namespace

ManagerRecord ReadManagerRecord(std::span<const std::byte> bytes, const ManagerFormat& format) {
    ManagerRecord r;
    // Throws DataError when `bytes` is shorter than the layout's record; bytes beyond it are
    // ignored.
    decodeRecord(layoutOf(format), bytes, r);
    return r;
}

void WriteManagerRecord(const ManagerRecord& record, const ManagerFormat& format, std::span<std::byte> out) {
    // A short `out` throws before any byte is written.
    encodeRecord(layoutOf(format), record, out);
}

std::size_t managerFileRecordCount(std::size_t fileSize, const ManagerFormat& format,
                                   const std::string& fileName) {
    return detail::checkedRecordCount(fileSize, format.headerSize, layoutOf(format).recordSize, fileName,
                                      kManagers.capacity, kManagers.table, kManagers.capacity);
}

std::vector<ManagerRecord> decodeManagerFile(std::span<const std::byte> file, const ManagerFormat& format,
                                             const std::string& fileName, platform::Progress* progress) {
    std::vector<ManagerRecord> table;
    detail::decodeFixedKind(file, layoutOf(format), format.headerSize, kManagers, fileName, progress, table);
    return table;
}

std::vector<ManagerRecord> LoadManagers(const ManagerFormat& format, platform::Progress& progress) {
    std::vector<ManagerRecord> table;
    // Passes no SourceImages, so these records do not remember their file bytes.
    LoadManagers(format, progress, table);
    return table;
}

void LoadManagers(const ManagerFormat& format, platform::Progress& progress,
                  std::vector<ManagerRecord>& table, SourceImages* sources) {
    detail::loadFixedKind(format.file, layoutOf(format), format.headerSize, kManagers, progress, table,
                          sources);
}

PendingFile encodeManagers(const ManagerFormat& format, std::span<const ManagerRecord> records,
                           platform::Progress& progress, const SourceImages* sources) {
    return detail::encodeFixedKind(format.file, layoutOf(format), format.headerSize, kManagers, records,
                                   progress, sources);
}

void SaveManagers(const ManagerFormat& format, std::span<const ManagerRecord> records,
                  platform::Progress& progress) {
    // Without sources there are no original bytes to reuse. If encoding throws, the replacement
    // below is never reached and the existing file stays in place.
    const PendingFile file = encodeManagers(format, records, progress);
    replaceFilesAtomically(format.file.parent_path(), std::span(&file, 1));
}

} // namespace gamedata
