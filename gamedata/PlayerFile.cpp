#include "gamedata/PlayerFile.h"

#include "gamedata/DataError.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/RecordFile.h"

namespace gamedata {

PlayerRecord ReadPlayerRecord(std::span<const std::byte> bytes, const PlayerFormat& format) {
    PlayerRecord r;
    decodeRecord(playerLayout(format.SingleFilePlayers, format.PlayerVersion), bytes, r);
    return r;
}

void WritePlayerRecord(const PlayerRecord& record, const PlayerFormat& format, std::span<std::byte> out) {
    encodeRecord(playerLayout(format.SingleFilePlayers, format.PlayerVersion), record, out);
}

std::size_t playerFileRecordCount(std::size_t fileSize, const PlayerFormat& format, const std::string& fileName,
                                  std::size_t capacityLeft) {
    if (playerLayout(format.SingleFilePlayers, format.PlayerVersion).recordSize != format.recordSize)
        throw DataError(fileName + ": version byte " + std::to_string(format.PlayerVersion) +
                        " is not supported in a single player file; players.db1 is read only in its version 48 "
                        "layout of 215-byte records.");
    return detail::checkedRecordCount(fileSize, format.headerSize, format.recordSize, fileName, capacityLeft, "player",
                                      kPlayerCapacity);
}

void appendPlayerFile(std::span<const std::byte> file, const PlayerFormat& format, int fileNo,
                      const std::string& fileName, std::vector<PlayerRecord>& out, platform::Progress* progress) {
    const Layout& layout = playerLayout(format.SingleFilePlayers, format.PlayerVersion);
    const std::size_t count = playerFileRecordCount(file.size(), format, fileName,
                                                    kPlayerCapacity - std::min(out.size(), kPlayerCapacity));
    detail::decodeRecords(file, format.headerSize, format.recordSize, count, progress, out,
                          [&](std::span<const std::byte> b, PlayerRecord& r) {
                              decodeRecord(layout, b, r);
                              r.PlayerFileno = fileNo;
                          });
}

std::vector<PlayerRecord> LoadPlayers(const PlayerFormat& format, platform::Progress& progress) {
    std::vector<PlayerRecord> all;
    LoadPlayers(format, progress, all);
    return all;
}

void LoadPlayers(const PlayerFormat& format, platform::Progress& progress, std::vector<PlayerRecord>& all) {
    all.clear();
    for (int n = 1; n <= format.fileCount(); ++n) {
        const auto& path = format.files[static_cast<std::size_t>(n - 1)];
        progress.setLabel("Loading Players(" + std::to_string(n) + "): ");
        const Bytes bytes = readFile(path);
        if (n == 1) all.reserve(std::min(kPlayerCapacity, bytes.size() / format.recordSize * static_cast<std::size_t>(format.fileCount())));
        appendPlayerFile(bytes, format, n, displayName(path), all, &progress);
    }
}

namespace {

std::string playerName(const PlayerRecord& r) {
    return std::string(textOf(r.PlayerSecondName)) + ", " + std::string(textOf(r.PlayerFirstName));
}

} // namespace

std::vector<PendingFile> encodePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                                       platform::Progress& progress) {
    const int files = format.fileCount();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int n = records[i].PlayerFileno;
        if (n < 1 || n > files)
            throw DataError("Player \"" + playerName(records[i]) + "\" (record " + std::to_string(i + 1) +
                            ") has file number " + std::to_string(n) + ", but the data set has no player file " +
                            std::to_string(n) + ". Nothing was saved.");
    }
    if (records.size() > kPlayerCapacity) throw DataError("More players than the player table holds.");

    std::vector<std::size_t> perFile(static_cast<std::size_t>(files), 0);
    for (const PlayerRecord& r : records) ++perFile[static_cast<std::size_t>(r.PlayerFileno - 1)];
    std::vector<PendingFile> out;
    for (int n = 1; n <= files; ++n) {
        const auto& path = format.files[static_cast<std::size_t>(n - 1)];
        out.push_back({path, detail::headerOnDisk(path, format.headerSize)});
        out.back().bytes.reserve(format.headerSize + perFile[static_cast<std::size_t>(n - 1)] * format.recordSize);
    }
    progress.setLabel("Writing Players(all): ");
    detail::PercentReporter report(progress, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        Bytes& file = out[static_cast<std::size_t>(records[i].PlayerFileno - 1)].bytes;
        const std::size_t at = file.size();
        file.resize(at + format.recordSize);
        WritePlayerRecord(records[i], format, std::span(file).subspan(at));
        report.step(i + 1);
    }
    return out;
}

void SavePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records, platform::Progress& progress) {
    const auto files = encodePlayers(format, records, progress);
    replaceFilesAtomically(files);
}

} // namespace gamedata
