/*
 * Reads a game file whole into memory, changes bytes there and replaces the file in one go.
 * applyWrites is the central path: load, check the length, patch, keep the backup, save. The small
 * write functions all end in it, each with a single write, and the read functions load a GameFile
 * and discard it. Changes made through GameFile::write stay in memory until save is called.
 */
#include "patcher/core/GameFile.h"

#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/SafeSave.h"

#include <algorithm>
#include <cstring>

namespace patcher {

namespace fs = std::filesystem;
using gamedata::DataError;
using gamedata::displayName;

// The result is as long as the larger of the two: with Spaces and width 5, AB becomes AB and three
// spaces, while a 3-byte text with width 2 is kept whole and not cut.
std::string fieldBytes(ClearKind clear, std::size_t clearWidth, std::string_view text) {
    std::string out(std::max(clearWidth, text.size()), clear == ClearKind::Spaces ? ' ' : '\0');
    std::copy(text.begin(), text.end(), out.begin());
    return out;
}

GameFile::GameFile(const fs::path& path, std::uint64_t maxSize) : path_(path) {
    std::error_code ec;
    // The link itself is tested, not its target, so a link that leads nowhere passes here and is
    // left to readFile.
    if (!fs::exists(fs::symlink_status(path, ec))) throw DataError(displayName(path) + " does not exist.");
    bytes_ = gamedata::readFile(path, maxSize, "a game file the patcher reads");
}

// The end is one past the last byte needed: 4 bytes at offset 10 require a size of 14.
void GameFile::require(std::uint64_t end) const {
    if (size() < end)
        throw DataError(displayName(path_) + " is too short: it has " + std::to_string(size()) +
                        " bytes, and the patcher needs " + std::to_string(end) + ".");
}

std::string GameFile::read(std::uint32_t offset, std::size_t width) const {
    // The sum is made in 64 bits, so an offset near the 32-bit limit cannot wrap round to a small
    // number and pass the check.
    require(offset + static_cast<std::uint64_t>(width));
    std::string out(width, '\0');
    std::memcpy(out.data(), bytes_.data() + offset, width);
    return out;
}

void GameFile::write(std::uint32_t offset, std::string_view bytes) {
    require(offset + static_cast<std::uint64_t>(bytes.size()));
    std::memcpy(bytes_.data() + offset, bytes.data(), bytes.size());
}

void GameFile::save(gamedata::FileStamps* unchangedSince) const {
    const gamedata::PendingFile pending{path_, bytes_};
    gamedata::ReplaceOptions options;
    options.unchangedSince = unchangedSince;
    // A bare file name has an empty parent path; the current folder stands in for it.
    gamedata::replaceFilesAtomically(path_.parent_path().empty() ? fs::path(".") : path_.parent_path(),
                                     std::span(&pending, 1), options);
}

void applyWrites(const fs::path& path, std::span<const ByteWrite> writes, gamedata::BackupCopy* backup,
                 gamedata::FileStamps* unchangedSince) {
    GameFile file(path);
    std::uint64_t end = 0;
    for (const ByteWrite& w : writes)
        end = std::max(end, w.end());
    // One check against the furthest end, so the message gives the length that all writes together
    // need: with writes ending at 100 and 250, it asks for 250.
    file.require(end);
    for (const ByteWrite& w : writes)
        file.write(w.offset, w.bytes);
    // Kept before the save takes the folder's lock: a backup is a save of its own.
    if (backup) backup->keep(std::span(&path, 1));
    file.save(unchangedSince);
}

std::string ReadFixedText(const fs::path& path, std::uint32_t offset, std::size_t width) {
    return GameFile(path).read(offset, width);
}

std::uint8_t ReadByte(const fs::path& path, std::uint32_t offset) {
    // The cast to unsigned keeps bytes above 127 positive: FF hex is returned as 255.
    return static_cast<std::uint8_t>(ReadFixedText(path, offset, 1)[0]);
}

void WriteByte(const fs::path& path, std::uint32_t offset, std::uint8_t value) {
    // Built by count, so the value 0 still gives a string of one byte.
    WriteText(path, offset, std::string(1, static_cast<char>(value)));
}

// Each call reads and replaces the whole file. Changes that must succeed or fail together belong
// in one applyWrites list instead.
void WriteText(const fs::path& path, std::uint32_t offset, std::string_view text) {
    const ByteWrite w{offset, std::string(text)};
    applyWrites(path, std::span(&w, 1));
}

void WriteField(const fs::path& path, std::uint32_t offset, ClearKind clear, std::size_t clearWidth,
                std::string_view text) {
    WriteText(path, offset, fieldBytes(clear, clearWidth, text));
}

std::string notWrittenMessage(const std::exception& e, std::string_view file) {
    // The dynamic type decides: a SaveError keeps its own text, and any other exception gets the
    // added line.
    if (dynamic_cast<const gamedata::SaveError*>(&e)) return e.what();
    return std::string(e.what()) + "\nNothing was written to " + std::string(file) + ".";
}

std::string shownText(std::string_view value) {
    // Without a zero character find returns npos, and substr then gives the whole value.
    return std::string(value.substr(0, value.find('\0')));
}

} // namespace patcher
