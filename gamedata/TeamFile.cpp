/*
 * Reads and writes team records and whole team files by passing the format's layout and header
 * size, with the capacity and progress texts in kTeams, to shared code for files of fixed-size
 * records. Loading fills a table; encodeTeams only prepares the new contents, and SaveTeams is the
 * function here that puts them on the disk.
 */
#include "gamedata/TeamFile.h"

#include "gamedata/RecordFile.h"
#include "gamedata/TeamLayouts.h"

namespace gamedata {

namespace {
// Reading, counting and encoding all choose their layout here, so a format gives the same field
// offsets both ways.
const Layout& layoutOf(const TeamFormat& f) {
    return teamLayout(f.MultilingualTeams, f.TeamDescriptions, f.recordSize);
}
constexpr detail::FixedKind kTeams{"team", kTeamCapacity, "Loading Teams: ", "Writing Teams: "};
} // namespace

TeamRecord ReadTeamRecord(std::span<const std::byte> bytes, const TeamFormat& format) {
    TeamRecord r;
    decodeRecord(layoutOf(format), bytes, r);
    return r;
}

void WriteTeamRecord(const TeamRecord& record, const TeamFormat& format, std::span<std::byte> out) {
    encodeRecord(layoutOf(format), record, out);
}

std::size_t teamFileRecordCount(std::size_t fileSize, const TeamFormat& format, const std::string& fileName) {
    return detail::checkedRecordCount(fileSize, format.headerSize, layoutOf(format).recordSize, fileName,
                                      kTeams.capacity, kTeams.table, kTeams.capacity);
}

std::vector<TeamRecord> decodeTeamFile(std::span<const std::byte> file, const TeamFormat& format,
                                       const std::string& fileName, platform::Progress* progress) {
    std::vector<TeamRecord> table;
    detail::decodeFixedKind(file, layoutOf(format), format.headerSize, kTeams, fileName, progress, table);
    return table;
}

std::vector<TeamRecord> LoadTeams(const TeamFormat& format, platform::Progress& progress) {
    std::vector<TeamRecord> table;
    // No sources are passed, so these records cannot later be written back from the bytes they
    // were read from.
    LoadTeams(format, progress, table);
    return table;
}

void LoadTeams(const TeamFormat& format, platform::Progress& progress, std::vector<TeamRecord>& table,
               SourceImages* sources) {
    detail::loadFixedKind(format.file, layoutOf(format), format.headerSize, kTeams, progress, table, sources);
}

PendingFile encodeTeams(const TeamFormat& format, std::span<const TeamRecord> records,
                        platform::Progress& progress, const SourceImages* sources) {
    return detail::encodeFixedKind(format.file, layoutOf(format), format.headerSize, kTeams, records,
                                   progress, sources);
}

void SaveTeams(const TeamFormat& format, std::span<const TeamRecord> records, platform::Progress& progress) {
    // Without sources every record is encoded from its fields. `file` must outlive the call below,
    // which sees it through a span of one element.
    const PendingFile file = encodeTeams(format, records, progress);
    replaceFilesAtomically(format.file.parent_path(), std::span(&file, 1));
}

} // namespace gamedata
