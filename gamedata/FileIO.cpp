/*
 * Finds and reads files, turning each failure it detects into a DataError whose text can be shown
 * to the user. A name is looked up in a folder listing without regard to case, and the match is
 * checked to be a regular file before its path is returned. Whole-file reads go through
 * PieceReader, so both share one set of checks: file kind first, then size, and only then the
 * opening. Changing attributes is left to the current FileOps.
 */
#include "gamedata/FileIO.h"

#include "gamedata/DataError.h"
#include "gamedata/FreshMemory.h"

#include <algorithm>
#include <fstream>

namespace gamedata {

namespace fs = std::filesystem;

namespace {

// Folds only A to Z; other bytes, such as those of accented letters, must match exactly. The size
// test comes first because std::equal is given no end for b.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

[[noreturn]] void fail(const fs::path& path, const std::string& what) {
    throw DataError(displayName(path) + ": " + what);
}

// not_found means a dangling link here, since requireRegular has already thrown for a name that
// does not exist at all.
std::string kindOf(const fs::file_status& st) {
    switch (st.type()) {
    case fs::file_type::directory:
        return "it is a folder";
    case fs::file_type::fifo:
        return "it is a pipe";
    case fs::file_type::socket:
        return "it is a socket";
    case fs::file_type::block:
    case fs::file_type::character:
        return "it is a device";
    case fs::file_type::not_found:
        return "it is a link to a file that does not exist";
    default:
        return "it is not a file the programs can read";
    }
}

/// Refuses anything but a regular file (a link to one is fine).
void requireRegular(const fs::path& path) {
    std::error_code ec;
    // status follows links, so a link is judged by its target. A missing target may also set ec,
    // which is why not_found is let past the first test; symlink_status then tells a dangling link
    // from a missing name.
    const fs::file_status st = fs::status(path, ec);
    if (ec && st.type() != fs::file_type::not_found) fail(path, "cannot be examined (" + ec.message() + ").");
    if (st.type() == fs::file_type::not_found && !fs::is_symlink(fs::symlink_status(path, ec)))
        fail(path, "does not exist.");
    if (st.type() != fs::file_type::regular) fail(path, "not a regular file; " + kindOf(st) + ".");
}

} // namespace

// Gives the path as the caller passed it, folders included, not just its last part.
std::string displayName(const fs::path& path) {
    return path.string();
}

// Reads the whole folder on each call; keep a FolderListing for repeated look-ups.
std::optional<fs::path> findFile(const fs::path& folder, std::string_view name) {
    return FolderListing(folder).find(name);
}

FolderListing::FolderListing(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    // A failed increment sets ec and ends the loop, so the test after it covers both opening the
    // folder and reading on.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        names_.push_back(it->path().filename().string());
    // A folder that is not there holds no file; one that cannot be read must not pass for empty.
    if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
        throw DataError("The folder " + displayName(folder) + " cannot be listed (" + errorText(ec) +
                        "), so its files cannot be found.");
}

// The search goes on after a match, because only a full pass can show that a second name differs
// in case alone. The path returned has the spelling found on disk, and a file removed since the
// listing was read throws instead of giving nullopt.
std::optional<fs::path> FolderListing::find(std::string_view name) const {
    const std::string* found = nullptr;
    for (const std::string& entry : names_) {
        if (!equalsIgnoringCase(entry, name)) continue;
        if (found)
            throw DataError("The folder " + displayName(folder_) + " holds both " + *found + " and " + entry +
                            ", whose names differ only in letter case, so which one is meant cannot be told. "
                            "Rename or remove one of them.");
        found = &entry;
    }
    if (!found) return std::nullopt;
    fs::path path = folder_ / *found;
    requireRegular(path);
    return path;
}

void requireSizeAtMost(const fs::path& path, std::uint64_t size, std::uint64_t maxSize,
                       std::string_view limitText) {
    // A file of exactly maxSize bytes passes.
    if (size > maxSize)
        fail(path, "the file is " + std::to_string(size) + " bytes long, more than the " +
                       std::to_string(maxSize) + " bytes it can hold" +
                       (limitText.empty() ? std::string() : " (" + std::string(limitText) + ")") +
                       "; it was not read.");
}

PieceReader::PieceReader(const fs::path& path, std::uint64_t maxSize, std::string_view limitText)
    : path_(path) {
    // Must precede the opening: opening a pipe could wait for a writer.
    requireRegular(path);
    std::error_code ec;
    size_ = fs::file_size(path, ec);
    if (ec) fail(path, "cannot be read (" + ec.message() + ").");
    requireSizeAtMost(path, size_, maxSize, limitText);
    in_ = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*in_) fail(path, "cannot be opened for reading.");
}

// Defined here because the header only forward-declares std::ifstream, and unique_ptr needs the
// complete type to delete it.
PieceReader::~PieceReader() = default;

std::size_t PieceReader::read(std::span<std::byte> out) {
    in_->read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
    // Reaching the end sets the eof and fail bits but not bad, so a short last piece is returned
    // by its count and later calls return 0.
    if (in_->bad()) fail(path_, "cannot be read.");
    return static_cast<std::size_t>(in_->gcount());
}

Bytes readFile(const fs::path& path, std::uint64_t maxSize, std::string_view limitText) {
    PieceReader in(path, maxSize, limitText);
    const auto size = static_cast<std::size_t>(in.size());
    Bytes bytes;
    reserveFresh(bytes, size);
    bytes.resize(size);
    // A file that shrank after its size was taken gives fewer bytes and is refused rather than
    // returned with a tail of zeros.
    if (in.read(bytes) != size) fail(path, "cannot be read.");
    return bytes;
}

Bytes readFilePrefix(const fs::path& path, std::size_t count) {
    requireRegular(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, "cannot be opened for reading.");
    Bytes bytes(count);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    if (in.bad()) fail(path, "cannot be read.");
    // A file shorter than count is no error; the buffer is cut to what was read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool freeAttributes(const fs::path& path) {
    bool changed = false;
    if (const std::error_code ec = fileOps().freeAttributes(path, changed))
        fail(path, std::string(kWriteNotRestored) + " (" + errorText(ec) + ").");
    return changed;
}

} // namespace gamedata
