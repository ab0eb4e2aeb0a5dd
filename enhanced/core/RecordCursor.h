#pragma once
// The file and the record on show of the player, team and manager editors: opening the file, the six steps
// with the states of their buttons, the read and in-place write of the record, and the text search.
#include "enhanced/core/RecordKind.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/FileIO.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace enhanced {

enum class Step { Home, Previous10, Previous, Next, Next10, End };

/// Which of the editor's button groups are enabled. The previous group is "Home", previous 10 and previous;
/// the next group is next, next 10 and "End".
struct ButtonStates {
    bool previous = false;
    bool next = false;
    bool searchNext = false;
    bool operator==(const ButtonStates&) const = default;
};

class RecordCursor {
  public:
    RecordCursor(const RecordKind& kind, platform::MessageService& messages)
        : kind_(kind), messages_(messages) {}

    const RecordKind& kind() const { return kind_; }
    /// The run's backups: save() keeps the file before its first write of the run. None by default.
    void setBackups(gamedata::BackupCopy* backups) { backups_ = backups; }

    /// Opens the file on its first record. A file shorter than its header and one record, or one that cannot
    /// be read or written, is refused with a message and false. A file whose records are followed by bytes
    /// that make no whole record opens with its whole records, and a message says the rest is kept as it is.
    bool open(const std::filesystem::path& path);
    void close();
    bool isOpen() const { return open_; }
    const std::filesystem::path& path() const { return path_; }

    /// Moves to another record and reads it. When the read fails, a message names the file and the record
    /// on show stays.
    bool step(Step step);

    /// The bytes of the record on show, as read (or as last saved).
    std::span<const std::byte> record() const { return record_; }
    std::uint64_t position() const { return current_; }
    std::uint64_t firstPosition() const { return first_; }
    std::uint64_t lastPosition() const { return last_; }
    /// 1-based number of the record on show, and the number of whole records.
    std::size_t recordNumber() const;
    std::size_t recordCount() const;
    ButtonStates buttons() const;

    /// Writes `record` (one record's bytes) in place of the record on show; only its bytes change in the
    /// file. On success it becomes the record on show; on failure (a backup that cannot be made included) a
    /// message names the file, nothing is written and the record on show stays as read. When another program
    /// changed the record on disk since it was shown, nothing is written and the user is asked whether to
    /// reload it; Yes makes the record on disk the record on show (reloaded() is then true).
    bool save(std::span<const std::byte> record);
    /// True after a save that reloaded the record on show instead of writing it.
    bool reloaded() const { return reloaded_; }

    /// Searches from the first record for `text` (UTF-8, at most 30 characters) in the first S bytes of each
    /// record, letters a to z compared without regard to case. A match becomes the record on show; otherwise
    /// the kind's message is shown in an information box titled "Not Found". An empty text does nothing.
    bool search(std::string_view text);
    /// Continues the last search after the record on show.
    bool searchNext();

  private:
    bool readRecord(std::uint64_t position);
    bool searchFrom(std::uint64_t position);

    const RecordKind& kind_;
    platform::MessageService& messages_;
    gamedata::BackupCopy* backups_ = nullptr;
    std::filesystem::path path_;
    bool open_ = false;
    std::uint64_t first_ = 0, last_ = 0, current_ = 0;
    gamedata::Bytes record_;
    std::string searchText_; // upper-cased code page 1252 bytes
    bool found_ = false;
    bool reloaded_ = false;
};

/// The index of the first of `count` records (R bytes each, back to back in `records`) whose first S bytes,
/// upper-cased a to z, hold `needle` starting at an offset from 0 to K; -1 when none does. `needle` is
/// already upper-cased.
std::ptrdiff_t findInRecords(std::span<const std::byte> records, std::size_t recordSize,
                             std::size_t searchBytes, std::size_t lastStart, std::string_view needle);

} // namespace enhanced
