/*
 * Moves the player table between memory and its files, with the layout chosen from the format.
 * Loading goes through the files in order, appends their records to one table and stamps each
 * record with its file's number; that stamp later tells encodePlayers which file the record goes
 * back to. Encoding builds the new contents in memory, reusing bytes read earlier for what has not
 * changed, and SavePlayers then replaces the files on disk.
 */
#include "gamedata/PlayerFile.h"

#include "gamedata/DataError.h"
#include "gamedata/FreshMemory.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/RecordFile.h"

#include <algorithm>

namespace gamedata {

PlayerRecord ReadPlayerRecord(std::span<const std::byte> bytes, const PlayerFormat& format) {
    PlayerRecord r;
    decodeRecord(playerLayout(format.SingleFilePlayers, format.PlayerVersion), bytes, r);
    return r;
}

void WritePlayerRecord(const PlayerRecord& record, const PlayerFormat& format, std::span<std::byte> out) {
    encodeRecord(playerLayout(format.SingleFilePlayers, format.PlayerVersion), record, out);
}

std::size_t playerFileRecordCount(std::size_t fileSize, const PlayerFormat& format,
                                  const std::string& fileName, std::size_t capacityLeft) {
    // For a single file playerLayout ignores the version and returns the 215-byte layout, so a
    // format with another record size is caught here, before records are decoded at wrong offsets.
    if (playerLayout(format.SingleFilePlayers, format.PlayerVersion).recordSize != format.recordSize)
        throw DataError(
            fileName + ": version byte " + std::to_string(format.PlayerVersion) +
            " is not supported in a single player file; players.db1 is read only in its version 48 "
            "layout of 215-byte records.");
    return detail::checkedRecordCount(fileSize, format.headerSize, format.recordSize, fileName, capacityLeft,
                                      "player", kPlayerCapacity);
}

void appendPlayerFile(std::span<const std::byte> file, const PlayerFormat& format, int fileNo,
                      const std::string& fileName, std::vector<PlayerRecord>& out,
                      platform::Progress* progress, std::uint32_t image) {
    const Layout& layout = playerLayout(format.SingleFilePlayers, format.PlayerVersion);
    // The min keeps the unsigned subtraction from wrapping when out already holds more than the
    // capacity. With 19990 of 20000 records in out, 10 more fit.
    const std::size_t count = playerFileRecordCount(file.size(), format, fileName,
                                                    kPlayerCapacity - std::min(out.size(), kPlayerCapacity));
    detail::decodeRecords(
        file, format.headerSize, format.recordSize, count, progress, out,
        [&](std::span<const std::byte> b, PlayerRecord& r) {
            decodeRecord(layout, b, r);
            // No layout has a row for the file number, so without this it would stay 0, which
            // encodePlayers refuses.
            r.PlayerFileno = fileNo;
        },
        image);
}

std::vector<PlayerRecord> LoadPlayers(const PlayerFormat& format, platform::Progress& progress) {
    std::vector<PlayerRecord> all;
    LoadPlayers(format, progress, all);
    return all;
}

void LoadPlayers(const PlayerFormat& format, platform::Progress& progress, std::vector<PlayerRecord>& all,
                 SourceImages* sources) {
    const Layout& layout = playerLayout(format.SingleFilePlayers, format.PlayerVersion);
    all.clear();
    for (int n = 1; n <= format.fileCount(); ++n) {
        const auto& path = format.files[static_cast<std::size_t>(n - 1)];
        progress.setLabel("Loading Players(" + std::to_string(n) + "): ");
        Bytes bytes = readFile(path, format.headerSize + kPlayerCapacity * format.recordSize,
                               "the player table holds at most 20000 records");
        // The first file stands in for all of them when guessing the total: 5000 records in it and
        // three files reserve 15000. The guess need not be exact, since decodeRecords reserves
        // again for each file.
        if (n == 1)
            reserveFresh(all, std::min(kPlayerCapacity, bytes.size() / format.recordSize *
                                                            static_cast<std::size_t>(format.fileCount())));
        if (!sources) {
            appendPlayerFile(bytes, format, n, displayName(path), all, &progress);
            continue;
        }
        // The bytes are moved into sources, so decoding must use kept.bytes from here on. The id
        // goes into each record's Origin together with the record's offset.
        const auto kept = sources->add(std::move(bytes), &layout);
        appendPlayerFile(kept.bytes, format, n, displayName(path), all, &progress, kept.id);
    }
}

namespace {

std::string playerName(const PlayerRecord& r) {
    return std::string(textOf(r.PlayerSecondName)) + ", " + std::string(textOf(r.PlayerFirstName));
}

} // namespace

std::vector<PendingFile> encodePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                                       platform::Progress& progress, const SourceImages* sources) {
    const Layout& layout = playerLayout(format.SingleFilePlayers, format.PlayerVersion);
    const int files = format.fileCount();
    // Checked before anything else because PlayerFileno - 1 indexes perFile, whole and out below.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int n = records[i].PlayerFileno;
        if (n < 1 || n > files)
            throw DataError("Player \"" + playerName(records[i]) + "\" (record " + std::to_string(i + 1) +
                            ") has file number " + std::to_string(n) +
                            ", but the data set has no player file " + std::to_string(n) +
                            ". Nothing was saved.");
    }
    if (records.size() > kPlayerCapacity) throw DataError("More players than the player table holds.");

    std::vector<std::size_t> perFile(static_cast<std::size_t>(files), 0);
    for (const PlayerRecord& r : records)
        ++perFile[static_cast<std::size_t>(r.PlayerFileno - 1)];
    // A file whose players are the ones read from it, in order and unchanged, is written from its image.
    std::vector<std::span<const std::byte>> whole(static_cast<std::size_t>(files));
    // Slices the table by the counts: with file numbers 1, 1, 2 the slices are records 0-1 and
    // record 2. With 1, 2, 1 the first slice contains a 2 and the second is a 1, so neither file
    // qualifies and both are built record by record.
    for (std::size_t i = 0, n = 0; n < whole.size(); i += perFile[n], ++n) {
        const auto inFile = records.subspan(i, perFile[n]);
        const bool contiguous = std::all_of(inFile.begin(), inFile.end(), [&](const PlayerRecord& r) {
            return r.PlayerFileno == static_cast<int>(n + 1);
        });
        if (contiguous)
            whole[n] = detail::wholeImage(sources, inFile, layout, format.headerSize, format.files[n]);
    }
    std::vector<PendingFile> out;
    // One entry is pushed for each file, even one without players, so out[n - 1] is the entry of
    // file n.
    for (int n = 1; n <= files; ++n) {
        const auto& path = format.files[static_cast<std::size_t>(n - 1)];
        if (!whole[static_cast<std::size_t>(n - 1)].empty()) {
            out.push_back({path, {}, whole[static_cast<std::size_t>(n - 1)]});
            continue;
        }
        out.push_back({path, detail::headerOnDisk(path, format.headerSize)});
        reserveFresh(out.back().bytes,
                     format.headerSize + perFile[static_cast<std::size_t>(n - 1)] * format.recordSize);
    }
    progress.setLabel("Writing Players(all): ");
    detail::PercentReporter report(progress, records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        // This file is already complete as an image. The step still counts, so that the percentage
        // runs over the whole table.
        if (!whole[static_cast<std::size_t>(records[i].PlayerFileno - 1)].empty()) {
            report.step(i + 1);
            continue;
        }
        Bytes& file = out[static_cast<std::size_t>(records[i].PlayerFileno - 1)].bytes;
        // The old size is where this record starts: headerSize for a file's first record,
        // headerSize + 215 for its second when records are 215 bytes long.
        const std::size_t at = file.size();
        file.resize(at + format.recordSize);
        const auto source = unchangedSource(sources, records[i], layout);
        if (source.empty())
            encodeRecord(layout, records[i], std::span(file).subspan(at));
        else
            std::copy(source.begin(), source.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        report.step(i + 1);
    }
    return out;
}

void SavePlayers(const PlayerFormat& format, std::span<const PlayerRecord> records,
                 platform::Progress& progress) {
    // All files are encoded before replacing starts, so a DataError from encoding leaves the disk
    // as it was. The directory of files[0] is used for the whole set.
    const auto files = encodePlayers(format, records, progress);
    replaceFilesAtomically(format.files[0].parent_path(), files);
}

} // namespace gamedata
