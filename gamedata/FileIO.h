#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

using Bytes = std::vector<std::byte>;

/// The file `name` in `folder`, matched without regard to letter case (an exact match wins).
std::optional<std::filesystem::path> findFile(const std::filesystem::path& folder, std::string_view name);

/// The whole file; throws DataError naming the file.
Bytes readFile(const std::filesystem::path& path);

/// At most `count` bytes from the start of the file; throws DataError naming the file.
Bytes readFilePrefix(const std::filesystem::path& path, std::size_t count);

/// Makes the file writable for its owner (the POSIX stand-in for clearing read-only, hidden and system).
/// True when it had to change something.
bool freeAttributes(const std::filesystem::path& path);

/// A file's new contents, to be put in place by replaceFilesAtomically.
struct PendingFile {
    std::filesystem::path target;
    Bytes bytes;
};

/// Writes every file to a temporary file beside its target, and only when all were written and flushed
/// renames them over their targets; should a rename fail, the targets already replaced get their originals
/// back. On failure the targets are as they were and DataError names the file.
void replaceFilesAtomically(std::span<const PendingFile> files);

/// "name" of a path, for messages.
std::string displayName(const std::filesystem::path& path);

} // namespace gamedata
