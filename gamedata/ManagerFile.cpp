#include "gamedata/ManagerFile.h"

#include "gamedata/RecordFile.h"
#include "gamedata/ManagerLayouts.h"

namespace gamedata {

namespace {
const Layout& layoutOf(const ManagerFormat& f) {
    return managerLayout(f.ManagerUidForm);
}
} // namespace

ManagerRecord ReadManagerRecord(std::span<const std::byte> bytes, const ManagerFormat& format) {
    ManagerRecord r;
    decodeRecord(layoutOf(format), bytes, r);
    return r;
}

void WriteManagerRecord(const ManagerRecord& record, const ManagerFormat& format, std::span<std::byte> out) {
    encodeRecord(layoutOf(format), record, out);
}

std::vector<ManagerRecord> decodeManagerFile(std::span<const std::byte> file, const ManagerFormat& format,
                                       const std::string& fileName, platform::Progress* progress) {
    std::vector<ManagerRecord> table;
    detail::appendFixedFile(file, format.headerSize, format.recordSize, fileName, "manager", kManagerCapacity,
                            progress, table,
                            [&](std::span<const std::byte> b, ManagerRecord& r) { decodeRecord(layoutOf(format), b, r); });
    return table;
}

std::vector<ManagerRecord> LoadManagers(const ManagerFormat& format, platform::Progress& progress) {
    std::vector<ManagerRecord> table;
    LoadManagers(format, progress, table);
    return table;
}

void LoadManagers(const ManagerFormat& format, platform::Progress& progress, std::vector<ManagerRecord>& table) {
    progress.setLabel("Loading Managers: ");
    table.clear();
    const Bytes bytes = readFile(format.file);
    detail::appendFixedFile(bytes, format.headerSize, format.recordSize, displayName(format.file), "manager",
                            kManagerCapacity, &progress, table,
                            [&](std::span<const std::byte> b, ManagerRecord& r) { decodeRecord(layoutOf(format), b, r); });
}

PendingFile encodeManagers(const ManagerFormat& format, std::span<const ManagerRecord> records, platform::Progress& progress) {
    if (records.size() > kManagerCapacity) throw DataError("More managers than the manager table holds.");
    return detail::encodeFixedFile(format.file, format.headerSize, format.recordSize, records, "Writing Managers: ",
                                   progress, [&](const ManagerRecord& r, std::span<std::byte> out) {
                                       WriteManagerRecord(r, format, out);
                                   });
}

void SaveManagers(const ManagerFormat& format, std::span<const ManagerRecord> records, platform::Progress& progress) {
    const PendingFile file = encodeManagers(format, records, progress);
    replaceFilesAtomically(std::span(&file, 1));
}

} // namespace gamedata
