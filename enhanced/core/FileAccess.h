#pragma once
// The enhanced editor's file access. The record editors change one record in place and the history editor
// replaces its file whole; each of those goes through exactly one function here, so that the way the suite
// writes files can change in one place.
#include "gamedata/BackupCopy.h"
#include "gamedata/FileIO.h"
#include "gamedata/SafeSave.h"

#include <cstdint>
#include <filesystem>
#include <span>

namespace enhanced {

/// The file's size in bytes; throws gamedata::DataError naming the file when it is missing or not a file.
std::uint64_t fileSize(const std::filesystem::path& path);

/// Exactly `count` bytes at `offset`; throws DataError naming the file when it cannot be read or ends before.
gamedata::Bytes readAt(const std::filesystem::path& path, std::uint64_t offset, std::size_t count);

/// Throws DataError naming the file unless it is a file this process may write.
void requireWritable(const std::filesystem::path& path);

/// The in-place write of a record: checks that the file exists, is writable and already holds every byte
/// to be written (a file is never created or extended), then writes the bytes with one positioned write and
/// flushes them to the disk. `backup`, when given, keeps the file as it was before the run first writes it
/// (after the checks, before the write). Throws DataError naming the file (or the backup that could not be
/// made); on a refusal nothing was written. With `shown`, the bytes on disk must still be those (what the
/// editor showed), or gamedata::ChangedOnDisk is thrown.
void writeInPlace(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::byte> bytes,
                  gamedata::BackupCopy* backup = nullptr, std::span<const std::byte> shown = {});

/// The whole-file replace of the history file: the new contents go to a temporary file beside it, which is
/// flushed and renamed over the file only when complete. Throws DataError naming the file; the file is then
/// as it was.
void replaceWhole(const std::filesystem::path& path, const gamedata::Bytes& bytes);

} // namespace enhanced
