#pragma once
// The four data files of a slot, decoded from and encoded to bytes. Each file: a 16-bit record count, the
// records back to back (savegame strings, then the fixed block), then the file's trailing block. A string
// is a 16-bit length and that many bytes; the full length is read, as the writer writes it.
#include "gamedata/FileIO.h"
#include "savegame/core/Records.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace savegame {

/// The data files of a slot, in the order a slot is loaded.
enum class SlotFile { Players, Rules, Managers, Teams };
inline constexpr int kSlotFileCount = 4;

/// "pldata", "cpdata", "mgdata", "tmdata".
std::string_view fileStem(SlotFile file);
/// The file's name for slot N (1-7): "pldata3.s16".
std::string slotFileName(SlotFile file, int slot);

/// Bytes kept verbatim after the records: teams 4625, managers 73649, match types 132720, players none.
std::size_t trailingBlockSize(SlotFile file);

/// How far a load has come: called with done = 0 and the record count first, then every count / 20 records
/// (never in between when a file holds fewer than 20), and with done = count at the end.
using LoadProgress = std::function<void(SlotFile file, int done, int count)>;

/// A decoded file: its records and the bytes after them (the trailing block, then anything found after it;
/// for players whatever follows the last record). Encoding gives back the same bytes.
template <class Record> struct SlotFileContents {
    std::vector<Record> records;
    gamedata::Bytes tail;
};

/// The slot's tables, in file order: an entry's position is its record number.
struct SlotTables {
    SlotFileContents<TPlayer> players;
    SlotFileContents<TRule> rules;
    SlotFileContents<TManager> managers;
    SlotFileContents<TTeam> teams;
};

/// Throw gamedata::DataError beginning with `fileName` for a file shorter than its record count implies,
/// or cut inside its trailing block. Memory is taken only for records the bytes can back.
SlotFileContents<TPlayer> decodePlayers(std::span<const std::byte> file, const std::string& fileName,
                                        const LoadProgress& progress = {});
SlotFileContents<TTeam> decodeTeams(std::span<const std::byte> file, const std::string& fileName,
                                    const LoadProgress& progress = {});
SlotFileContents<TManager> decodeManagers(std::span<const std::byte> file, const std::string& fileName,
                                          const LoadProgress& progress = {});
SlotFileContents<TRule> decodeRules(std::span<const std::byte> file, const std::string& fileName,
                                    const LoadProgress& progress = {});

/// Reads and decodes the file at `path` (TPlayer, TTeam, TManager or TRule), in pieces as it is decoded; the
/// checks and messages of the decoders above, and of gamedata::readFile, name the file.
template <class Record>
SlotFileContents<Record> readSlotFile(const std::filesystem::path& path, const LoadProgress& progress = {});

/// The file's bytes. Throws gamedata::DataError beginning with `fileName` when a table has more than 65535
/// records or a string more than 65535 bytes.
gamedata::Bytes encode(const SlotFileContents<TPlayer>& contents, const std::string& fileName);
gamedata::Bytes encode(const SlotFileContents<TTeam>& contents, const std::string& fileName);
gamedata::Bytes encode(const SlotFileContents<TManager>& contents, const std::string& fileName);
gamedata::Bytes encode(const SlotFileContents<TRule>& contents, const std::string& fileName);
/// The size of the file's bytes; throws as encode does.
template <class Record>
std::size_t encodedSize(const SlotFileContents<Record>& contents, const std::string& fileName);
/// Writes the file's bytes to `out` as they are made (for TPlayer, TTeam, TManager and TRule); throws as
/// encode does, a too-long text only when it is reached: a caller that must not begin a file it cannot
/// finish asks encodedSize first.
template <class Record>
void encode(const SlotFileContents<Record>& contents, const std::string& fileName, std::ostream& out);

} // namespace savegame
