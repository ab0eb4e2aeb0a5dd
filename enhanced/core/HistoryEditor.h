#pragma once
// The history editor's work on plhist98.bin: the record index found by the records' end marks, the search
// over the start of each record, the decoding of a history for show, and the save, delete and add, each of
// which builds the whole new file and puts it in place of the old one in one step.
#include "enhanced/core/FileAccess.h"
#include "gamedata/Records.h"
#include "platform/MessageService.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enhanced {

/// The most histories the file may hold for "Add As New Player Slot".
inline constexpr std::size_t kMaxHistories = 9000;

/// One row of the season list, as shown: the year ("1997"), the club, games and goals.
struct SeasonRow {
    std::string year, club, games, goals;
    bool operator==(const SeasonRow&) const = default;
};

/// The boxes and the season list of one history, as UTF-8 texts.
struct HistoryView {
    std::string firstName;  ///< FName
    std::string secondName; ///< SName
    std::string country;    ///< "None" for an empty nationality
    std::string birthDay;   ///< "None" for an empty birth date
    std::vector<SeasonRow> seasons;
    bool operator==(const HistoryView&) const = default;
};

/// A history whose start holds the searched text: its name as stored, and its record number (from 1).
struct FoundHistory {
    std::string name;
    std::size_t record;
    bool operator==(const FoundHistory&) const = default;
};

class HistoryEditor {
  public:
    using Replace = std::function<void(const std::filesystem::path&, const gamedata::Bytes&)>;

    explicit HistoryEditor(platform::MessageService& messages, Replace replace = replaceWhole)
        : messages_(messages), replace_(std::move(replace)) {}

    /// The opening steps: reads the file, finds its records by their end marks and checks that every one
    /// reads as a history; a file that does not gets "This is not the correct data file !" and is left
    /// untouched. Then writes the number of records found over the count bytes when they differ.
    bool open(const std::filesystem::path& path);
    /// The run's backups: the file is kept before the run first writes it (the count bytes of open() or a
    /// rewrite); a backup that cannot be made stops the write with a message. None by default.
    void setBackups(gamedata::BackupCopy* backups) { backups_ = backups; }
    /// Closes the file and gives back the memory of the opening check.
    void close();
    bool isOpen() const { return open_; }
    const std::filesystem::path& path() const { return path_; }
    /// N, the number of histories.
    std::size_t count() const { return open_ ? index_.size() - 1 : 0; }

    /// The histories, in file order, whose bytes 1 to 39 (the name and what follows a short name, within the
    /// record) hold `text`, letters a to z compared without regard to case. Nothing for an empty text.
    std::vector<FoundHistory> search(std::string_view text);

    /// Decodes history `record` (from 1) for show and makes it the history on show.
    std::optional<HistoryView> show(std::size_t record);
    std::size_t onShow() const { return shown_; }

    /// The season row "Add New Record" appends.
    static SeasonRow newSeasonRow() { return {"1900", "change this!", "0", "0"}; }

    /// " Save Changes": the history on show rebuilt from `view` (keeping its caps and goals) becomes the last
    /// record of the file. A view that cannot be stored is refused with a message naming the box, and the
    /// file stays as it was. Afterwards no history is on show.
    bool save(const HistoryView& view);
    /// "Delete Player Slot": the history on show is removed.
    bool remove();
    /// "Add As New Player Slot": `view` as a new history at the end, with caps and goals 0; refused with a
    /// message when the file holds kMaxHistories already.
    bool addAsNew(const HistoryView& view);

  private:
    std::optional<gamedata::Bytes> build(const HistoryView& view, std::uint8_t caps, std::uint8_t goals);
    bool rewrite(std::size_t dropped, const gamedata::Bytes* appended, const char* what);
    bool scan(gamedata::Bytes& bytes, std::string& why);
    void reset();
    std::span<const std::byte> recordBytes(std::size_t record) const;

    platform::MessageService& messages_;
    Replace replace_;
    gamedata::BackupCopy* backups_ = nullptr;
    std::filesystem::path path_;
    bool open_ = false;
    gamedata::Bytes bytes_;          // the file as it is on disk
    std::vector<std::size_t> index_; // start of record k at k - 1, then the end of the last record
    std::vector<gamedata::HistoryRecord> checked_; // the records as decoded by the opening check
    std::size_t shown_ = 0;
    std::uint8_t caps_ = 0, goals_ = 0;
};

} // namespace enhanced
