/*
 * Finds each kind of data file in a folder and works out its layout from a few leading bytes. Each
 * detection resets its format, looks the file up, clears its attributes if asked and only then
 * reads the bytes that choose the sizes. The classify functions and setPlayerSizes work without
 * the disk, so bytes already in memory can be classified the same way. Unknown marks fall back to
 * a default layout instead of being refused.
 */
#include "gamedata/Detection.h"

#include "gamedata/Encoding.h"
#include "gamedata/FileIO.h"

#include <algorithm>
#include <string_view>

namespace gamedata {

namespace fs = std::filesystem;

namespace {

// An empty file gives 0, which setPlayerSizes treats like any other unlisted version.
std::uint8_t firstByte(const fs::path& path) {
    const Bytes b = readFilePrefix(path, 1);
    return b.empty() ? 0 : std::to_integer<std::uint8_t>(b[0]);
}

// Returns whether attributes were changed. With a list, a failure is recorded there and detection
// continues; without one, it is left to gamedata::freeAttributes to report.
bool freeIf(bool wanted, const fs::path& path, std::vector<ReadOnlyFile>* leftReadOnly) {
    if (!wanted) return false;
    if (!leftReadOnly) return gamedata::freeAttributes(path);
    bool changed = false;
    if (const std::error_code ec = fileOps().freeAttributes(path, changed))
        leftReadOnly->push_back({path, errorText(ec)});
    return changed;
}

} // namespace

void setPlayerSizes(PlayerFormat& format, std::uint8_t version) {
    format.PlayerVersion = version;
    if (version == 47) {
        format.recordSize = 193;
        format.headerSize = 632;
    } else if (version == 48) {
        format.recordSize = 215;
        format.headerSize = 666;
    } else {
        format.recordSize = 191;
        format.headerSize = 617;
    }
}

int DetectPlayerFiles(const fs::path& folder, PlayerFormat& format, bool freeAttributes,
                      std::vector<ReadOnlyFile>* leftReadOnly) {
    format = PlayerFormat{};
    const auto first = findFile(folder, "pldata1.db1");
    // players.db1 is looked for only when pldata1.db1 is absent, so split files win if both exist.
    const auto single = first ? std::nullopt : findFile(folder, "players.db1");
    if (!first && !single) return kMissing;
    format.SingleFilePlayers = !first;
    format.files[0] = first ? *first : *single;
    bool freed = freeIf(freeAttributes, format.files[0], leftReadOnly);
    setPlayerSizes(format, firstByte(format.files[0]));
    if (format.SingleFilePlayers) return freed ? kAttributesFreed : kFound;

    const auto second = findFile(folder, "pldata2.db1");
    if (!second) {
        // Drops what the first file already filled in, so a missing kind leaves no half-built
        // format.
        format = PlayerFormat{};
        return kMissing;
    }
    format.files[1] = *second;
    // The call stands left of the || so that it runs even when an earlier file was already freed;
    // swapped, the second file could stay read-only.
    freed = freeIf(freeAttributes, *second, leftReadOnly) || freed;
    bool mismatch = firstByte(*second) != format.PlayerVersion;
    if (const auto third = findFile(folder, "pldata3.db1")) {
        format.ThirdPlayerFile = true;
        format.files[2] = *third;
        freed = freeIf(freeAttributes, *third, leftReadOnly) || freed;
        mismatch = firstByte(*third) != format.PlayerVersion || mismatch;
    }
    // A mismatch hides the fact that files were freed, since only one code can be returned. The
    // sizes remain those of the first file's version.
    return mismatch ? kVersionMismatch : freed ? kAttributesFreed : kFound;
}

void classifyTeamFile(std::span<const std::byte> bytes, TeamFormat& format) {
    const std::uint8_t mark = bytes.empty() ? 0 : std::to_integer<std::uint8_t>(bytes[0]);
    constexpr std::byte wav[] = {std::byte{'w'}, std::byte{'a'}, std::byte{'v'}};
    // Only the bytes passed in are searched, so a "wav" beyond the 1000-byte prefix counts as
    // absent.
    const auto found = std::search(bytes.begin(), bytes.end(), std::begin(wav), std::end(wav));
    // 1-based position of "wav", 0 when absent.
    const std::size_t w = found == bytes.end() ? 0 : static_cast<std::size_t>(found - bytes.begin()) + 1;
    format.TeamFormatMark = mark;
    format.MultilingualTeams = false;
    format.TeamDescriptions = false;
    switch (mark) {
    case 28:
        format.recordSize = w > 0 ? 356 : 346;
        format.headerSize = w > 0 ? 367 : 373;
        break;
    case 29: {
        // The second byte after "wav" (0-based offset w + 3) tells the two record sizes apart.
        const bool longRecords = w > 0 && !(w + 3 < bytes.size() && std::to_integer<int>(bytes[w + 3]) == 15);
        // With "wav" at offset 100, w is 101 and the byte tested is at 104: 15 there means 361,
        // anything else 371. No "wav" also means 361, while a "wav" too near the end to test means
        // 371.
        format.recordSize = longRecords ? 371 : 361;
        format.headerSize = 381;
        break;
    }
    case 30:
        format.recordSize = 358;
        format.headerSize = 391;
        break;
    case 44:
        format.recordSize = 776;
        format.headerSize = 699;
        format.MultilingualTeams = true;
        break;
    case 54:
        format.recordSize = 1024;
        format.headerSize = 895;
        format.MultilingualTeams = true;
        format.TeamDescriptions = true;
        break;
    default:
        format.recordSize = 345;
        format.headerSize = 359;
    }
}

int DetectTeamFile(const fs::path& folder, TeamFormat& format, bool freeAttributes,
                   std::vector<ReadOnlyFile>* leftReadOnly) {
    format = TeamFormat{};
    const auto file = findFile(folder, "tmdata.db1");
    if (!file) return kMissing;
    format.file = *file;
    const bool freed = freeIf(freeAttributes, *file, leftReadOnly);
    classifyTeamFile(readFilePrefix(*file, 1000), format);
    return freed ? kAttributesFreed : kFound;
}

void classifyManagerFile(std::span<const std::byte> bytes, ManagerFormat& format) {
    // Offsets past the end read as 0, so a short or empty file is classified too, as 241-byte
    // records after a 182-byte header.
    auto at = [&](std::size_t i) { return i < bytes.size() ? std::to_integer<int>(bytes[i]) : 0; };
    format.ManagerUidForm = at(0) == 17;
    if (format.ManagerUidForm) {
        format.recordSize = 248;
        format.headerSize = 268;
        return;
    }
    const int c = at(178);
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    format.recordSize = 241;
    // A letter at offset 178 is taken as the start of the first record; otherwise the header is
    // four bytes longer.
    format.headerSize = letter ? 178 : 182;
}

int DetectManagerFile(const fs::path& folder, ManagerFormat& format, bool freeAttributes,
                      std::vector<ReadOnlyFile>* leftReadOnly) {
    format = ManagerFormat{};
    const auto file = findFile(folder, "mgdata.db1");
    if (!file) return kMissing;
    format.file = *file;
    const bool freed = freeIf(freeAttributes, *file, leftReadOnly);
    classifyManagerFile(readFilePrefix(*file, 1000), format);
    return freed ? kAttributesFreed : kFound;
}

int DetectHistoryFile(const fs::path& folder, HistoryFormat& format, bool freeAttributes,
                      std::vector<ReadOnlyFile>* leftReadOnly) {
    format = HistoryFormat{};
    // The first name found wins: plhist.bin, then plhist97.bin, then plhist98.bin.
    if (const auto plain = findFile(folder, "plhist.bin")) {
        format.file = *plain;
    } else if (const auto caps = findFile(folder, "plhist97.bin") ? findFile(folder, "plhist97.bin")
                                                                  : findFile(folder, "plhist98.bin")) {
        format.CapsHistory = true;
        format.file = *caps;
    } else {
        return kMissing;
    }
    return freeIf(freeAttributes, format.file, leftReadOnly) ? kAttributesFreed : kFound;
}

std::int64_t recordCount(std::int64_t fileSize, std::size_t headerSize, std::size_t recordSize) {
    // The header size is made signed before subtracting, so a file shorter than its header gives a
    // negative difference instead of wrapping to a huge one. With a 268-byte header and 248-byte
    // records, 888 bytes is 2.5 records and gives 2, while 1136 bytes is 3.5 and gives 4.
    return roundHalfEven(fileSize - static_cast<std::int64_t>(headerSize),
                         static_cast<std::int64_t>(recordSize));
}

} // namespace gamedata
