#include "gamedata/TeamFile.h"

#include "gamedata/RecordFile.h"
#include "gamedata/TeamLayouts.h"

namespace gamedata {

namespace {
const Layout& layoutOf(const TeamFormat& f) {
    return teamLayout(f.MultilingualTeams, f.TeamDescriptions, f.recordSize);
}
} // namespace

TeamRecord ReadTeamRecord(std::span<const std::byte> bytes, const TeamFormat& format) {
    TeamRecord r;
    decodeRecord(layoutOf(format), bytes, r);
    return r;
}

void WriteTeamRecord(const TeamRecord& record, const TeamFormat& format, std::span<std::byte> out) {
    encodeRecord(layoutOf(format), record, out);
}

std::vector<TeamRecord> decodeTeamFile(std::span<const std::byte> file, const TeamFormat& format,
                                       const std::string& fileName, platform::Progress* progress) {
    std::vector<TeamRecord> table;
    detail::appendFixedFile(file, format.headerSize, format.recordSize, fileName, "team", kTeamCapacity,
                            progress, table,
                            [&](std::span<const std::byte> b, TeamRecord& r) { decodeRecord(layoutOf(format), b, r); });
    return table;
}

std::vector<TeamRecord> LoadTeams(const TeamFormat& format, platform::Progress& progress) {
    std::vector<TeamRecord> table;
    LoadTeams(format, progress, table);
    return table;
}

void LoadTeams(const TeamFormat& format, platform::Progress& progress, std::vector<TeamRecord>& table) {
    progress.setLabel("Loading Teams: ");
    table.clear();
    const Bytes bytes = readFile(format.file);
    detail::appendFixedFile(bytes, format.headerSize, format.recordSize, displayName(format.file), "team",
                            kTeamCapacity, &progress, table,
                            [&](std::span<const std::byte> b, TeamRecord& r) { decodeRecord(layoutOf(format), b, r); });
}

PendingFile encodeTeams(const TeamFormat& format, std::span<const TeamRecord> records, platform::Progress& progress) {
    if (records.size() > kTeamCapacity) throw DataError("More teams than the team table holds.");
    return detail::encodeFixedFile(format.file, format.headerSize, format.recordSize, records, "Writing Teams: ",
                                   progress, [&](const TeamRecord& r, std::span<std::byte> out) {
                                       WriteTeamRecord(r, format, out);
                                   });
}

void SaveTeams(const TeamFormat& format, std::span<const TeamRecord> records, platform::Progress& progress) {
    const PendingFile file = encodeTeams(format, records, progress);
    replaceFilesAtomically(std::span(&file, 1));
}

} // namespace gamedata
