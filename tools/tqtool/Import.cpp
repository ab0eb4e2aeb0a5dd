/*
 * Applies the rows of a CSV or JSON sheet to record tables in memory and replaces the data set's
 * files only when no row was refused. importRecords opens the folder, loads the tables and passes
 * the rows to one Importer. Its row method finds the record, compares the cells, checks their
 * texts, runs the editor's own apply on a page, checks the result and stores it. Refusals from
 * these steps and from the sheet reader gather in one list, so one run can report many problems.
 * Accepted rows enter the tables at once, so later rows are checked against them.
 */
#include "Import.h"

#include "Csv.h"
#include "DataSetFiles.h"
#include "OpenFolder.h"
#include "RecordDiff.h"
#include "SheetReader.h"
#include "SheetRows.h"

#include "dbeditor/core/ApplyProblems.h"
#include "dbeditor/core/DataSetLoader.h"
#include "dbeditor/core/DataSetSaver.h"
#include "dbeditor/core/HistoryPage.h"
#include "dbeditor/core/IntegerText.h"
#include "dbeditor/core/ManagerPage.h"
#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/SeasonLineCheck.h"
#include "dbeditor/core/TeamPage.h"
#include "dbeditor/core/TextCase.h"
#include "dbeditor/core/UidChain.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/Cp1252.h"
#include "gamedata/FileIO.h"

#include <fstream>
#include <limits>
#include <memory>
#include <sstream>

namespace tqtool {

namespace fs = std::filesystem;
using namespace gamedata;
using dbeditor::Page;
using dbeditor::PageState;

namespace {

constexpr const char* kNotStored = "the file form of this data set does not store this field";

std::string quoted(const std::string& utf8) {
    // The JSON form adds the quotes and escapes line breaks, so a value with a line break in it
    // stays on one line of the refusal text. The text must be valid UTF-8, because dump throws on
    // other bytes.
    return nlohmann::json(utf8).dump();
}

Page pageOf(Kind kind) {
    switch (kind) {
    case Kind::Players:
        return Page::Players;
    case Kind::Teams:
        return Page::Teams;
    case Kind::Managers:
        return Page::Managers;
    case Kind::Histories:
        return Page::Histories;
    }
    // Reached only for a value outside the four kinds, since each case above returns.
    return Page::Start;
}

template <class R> dbeditor::RecordTable<R>& tableOf(dbeditor::Tables& t) {
    if constexpr (std::is_same_v<R, PlayerRecord>)
        return t.PlayerTable;
    else if constexpr (std::is_same_v<R, TeamRecord>)
        return t.TeamTable;
    else if constexpr (std::is_same_v<R, ManagerRecord>)
        return t.ManagerTable;
    else
        return t.HistoryTable;
}

// The page control a column is shown in; empty for team texts of the other languages, which the page keeps
// in its language buffers.
std::string controlOf(const Column& c, const DataSetFormat& format) {
    if (c.item > 0) return {};
    // With single-file players the control named PlayerIntelligence shows the adaptability. The
    // PlayerAdaptability column is sent there and the PlayerIntelligence column gets no control,
    // or two columns would write to one control. In the other form PlayerAdaptability is the one
    // without a control.
    if (c.field == "PlayerAdaptability") return format.players.SingleFilePlayers ? "PlayerIntelligence" : "";
    if (c.field == "PlayerIntelligence" && format.players.SingleFilePlayers) return "";
    return std::string(c.field);
}

/// One row's work: which cells changed, the page the apply reads, and what it refused.
struct RowWork {
    explicit RowWork(const SheetRow& r) : row(r) {}
    const SheetRow& row;
    // These pointers are used long after findChanges has returned, so columnsOf must give a view
    // of lasting storage, not a container made for the call.
    std::vector<const Column*> changed;
    std::vector<std::string> typed; ///< by position in `changed`: the cell's text as the user meant it
    bool seasonsChanged = false;
    // Holds all season lines of the row, changed or not. Index i means the same line here, in
    // lineChanged and in the row's own seasons, which is where its sheet line number is found.
    std::vector<dbeditor::SeasonLine> lines;
    std::vector<bool> lineChanged;
    // The size of the refusal list when this row began. A larger size later means that this row
    // was refused, which works because the list only grows.
    std::size_t refusalsBefore = 0;
    bool isNew = false;

    bool changedColumn(std::string_view name) const {
        for (const Column* c : changed)
            if (c->name == name) return true;
        return false;
    }
    /// Whether a range question is about a value this row gives: a new record's, a changed cell's, or the
    /// ability whose bound, the potential, changed. A value the row leaves as it is stays as the editor's
    /// user keeps it, with a Yes.
    bool asksAboutTyped(const std::string& field) const {
        return isNew || changedColumn(field) ||
               (field == "PlayerAbility" && changedColumn("PlayerPotential"));
    }
};

// One Importer serves a whole run, because the counts, the refusals, the record numbers already
// used and the note about typed IDs carry over from row to row. The tables are held by reference
// and changed in place, so they must outlive it; the format and the options are copies.
class Importer {
  public:
    Importer(Kind kind, const DetectedDataSet& detected, dbeditor::Tables& tables, bool teamsLoaded,
             CellForm form, const ImportOptions& options)
        : kind_(kind), format_(detected.format), tables_(tables), teamsLoaded_(teamsLoaded), form_(form),
          options_(options) {}

    template <class R> void row(const SheetRow& row);

    std::vector<Refusal> refused;
    int changed = 0, added = 0, unchanged = 0;
    std::string details;

  private:
    void refuse(int line, const std::string& column, const std::string& value, const std::string& reason) {
        refused.push_back({line, column, value, reason});
    }
    // Gives the text that an export in the same form would write, so a cell nobody touched
    // compares equal. CSV needs its own form because its text cells can carry a protection against
    // being read as formulas, which typedText takes off again.
    std::string exported(const void* record, const Column& c) const {
        return form_ == CellForm::Csv ? csvCell(record, c) : cellOf(record, c);
    }
    std::string typedText(const Column& c, const std::string& cell) const {
        return form_ == CellForm::Csv && c.isText() ? unprotectFormula(cell) : cell;
    }
    template <class R> std::optional<int> slotOf(const SheetRow& row, int count);
    template <class R> void findChanges(RowWork& w, const R& base);
    void precheck(RowWork& w);
    template <class R> std::optional<R> apply(RowWork& w, const R& base, PageState& page, int newUid);
    void noteProblems(RowWork& w, const void* base, const dbeditor::NotedMessages& messages, int line,
                      const dbeditor::SeasonLine* seasonLine = nullptr);
    template <class R> void checkStoredAsTyped(RowWork& w, const R& result);
    template <class R> void report(const RowWork& w, const R& before, const R& after, int slot, bool isNew);
    template <class R> int uidFor(bool isNew);

    Kind kind_;
    DataSetFormat format_;
    dbeditor::Tables& tables_;
    bool teamsLoaded_;
    CellForm form_;
    ImportOptions options_;
    // Indexed by record number, so entry 0 stays unused. It holds the sheet line that named the
    // record, or 0 while none has.
    std::vector<int> seenOnLine_;
    int originalCount_ = -1;
    // Set when a row stores a typed unique ID and cleared once uidFor has rebuilt the free list.
    // While it is set, the free list may still offer an ID that is in use.
    bool uidsEdited_ = false;
};

// Gives the record's number, 0 for a row that adds a record, or nothing when the row was refused.
template <class R> std::optional<int> Importer::slotOf(const SheetRow& row, int count) {
    // The count is fixed at the first row, before anything is added. With 100 records loaded, a
    // row may add record 101, but a later row that names 101 is refused: numbers in the sheet mean
    // the table as it was loaded.
    if (originalCount_ < 0) {
        originalCount_ = count;
        seenOnLine_.assign(static_cast<std::size_t>(count) + 1, 0);
    }
    const std::string text = row.record ? dbeditor::trimBlanks(*row.record) : std::string();
    if (text.empty()) return 0;
    const auto n = dbeditor::parseInteger(text);
    if (!n || *n < 1 || *n > originalCount_) {
        refuse(row.line, kRecordColumn, *row.record,
               "no such record: the " + std::string(kindName(kind_)) + " are records 1 to " +
                   std::to_string(originalCount_) + " (leave the cell empty to add a record)");
        return std::nullopt;
    }
    int& seen = seenOnLine_[static_cast<std::size_t>(*n)];
    if (seen) {
        refuse(row.line, kRecordColumn, *row.record,
               "record " + std::to_string(*n) + " was already changed on line " + std::to_string(seen));
        return std::nullopt;
    }
    // Marked before the row is checked, so a second row for the same record is refused even if the
    // first one changed nothing or was refused itself.
    seen = row.line;
    return *n;
}

// A column missing from the row leaves its field alone. The comparison is by text, so a number
// written in another way counts as changed here; report compares the stored fields later and
// counts the record as unchanged if they come out equal. For a new record the base is the blank
// one.
template <class R> void Importer::findChanges(RowWork& w, const R& base) {
    const auto columns = columnsOf(kind_);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& cell = w.row.cells[i];
        if (cell && *cell != exported(&base, columns[i])) {
            w.changed.push_back(&columns[i]);
            w.typed.push_back(typedText(columns[i], *cell));
        }
    }
    if constexpr (std::is_same_v<R, HistoryRecord>) {
        if (!w.row.seasons) return;
        const auto seasonCols = seasonColumns();
        for (std::size_t i = 0; i < w.row.seasons->size(); ++i) {
            const SeasonCells& s = (*w.row.seasons)[i];
            // Lines are compared by position. If the record has seasons A, B, C and the sheet has
            // B, C, both lines count as changed, as each stands where another was. A line past the
            // stored ones is changed too.
            bool same = i < base.Seasons.size();
            for (std::size_t k = 0; k < 4 && same; ++k)
                same = s.cells[k] == exported(&base.Seasons[i], seasonCols[k]);
            w.lineChanged.push_back(!same);
            w.lines.push_back({s.cells[0], typedText(seasonCols[1], s.cells[1]), s.cells[2], s.cells[3]});
            w.seasonsChanged = w.seasonsChanged || !same;
        }
        // Catches lines taken off the end: with 3 stored and the first 2 in the sheet, both lines
        // are the same and only the sizes differ.
        w.seasonsChanged = w.seasonsChanged || w.row.seasons->size() != base.Seasons.size();
        if (w.row.seasonCount) {
            const std::size_t lines = w.row.seasons->size();
            const std::string count = dbeditor::trimBlanks(*w.row.seasonCount);
            // The count cell may hold the old number or the new one. After a sixth line is added
            // to five, both 5 and 6 are accepted and 7 is refused.
            if (count != std::to_string(base.Seasons.size()) && count != std::to_string(lines))
                refuse(w.row.line, kSeasonCountColumn, *w.row.seasonCount,
                       "the record has " + std::to_string(lines) + " season lines");
        }
    }
}

// Must pass before apply and checkStoredAsTyped run, because both dereference the results of
// parseInteger and utf8ToCp1252 for changed cells without testing them. The chain stops at the
// first fault, so a cell gets at most one refusal here.
void Importer::precheck(RowWork& w) {
    for (std::size_t i = 0; i < w.changed.size(); ++i) {
        const Column& c = *w.changed[i];
        const std::string& text = w.typed[i];
        if (!stored(kind_, format_, c))
            refuse(w.row.line, c.name, text, kNotStored);
        else if (!c.isText() && !dbeditor::parseInteger(text))
            refuse(w.row.line, c.name, text, dbeditor::conversionError(text));
        else if (c.isText() && !utf8ToCp1252(text))
            refuse(w.row.line, c.name, text, "holds a character that code page 1252 cannot hold");
        else if (c.field == "TeamCash" && std::abs(std::int64_t{*dbeditor::parseInteger(text)}) >
                                              std::numeric_limits<std::int32_t>::max() / 1000)
            refuse(w.row.line, c.name, text, "does not fit the field (it counts thousands)");
    }
    const auto seasonCols = seasonColumns();
    for (std::size_t i = 0; i < w.lines.size(); ++i) {
        // An unchanged line is not checked, so a record whose stored line would fail today can
        // still have its other cells imported.
        if (!w.lineChanged[i]) continue;
        const auto& line = w.lines[i];
        const int at = (*w.row.seasons)[i].line;
        // The numbers are positions among the season columns. Position 1 is the club, a text, and
        // is checked separately below.
        for (auto [text, k] :
             {std::pair{&line.season, 0}, std::pair{&line.appearances, 2}, std::pair{&line.goals, 3}})
            if (!dbeditor::parseInteger(*text))
                refuse(at, seasonCols[static_cast<std::size_t>(k)].name, *text,
                       dbeditor::conversionError(*text));
        if (!utf8ToCp1252(line.club))
            refuse(at, "Club", line.club, "holds a character that code page 1252 cannot hold");
    }
}

// Turns the messages noted by an apply into refusals. With a seasonLine, every range question
// counts unless the option accepts it, because only changed lines are passed in. Without one, base
// must not be null, since the record's own value is read from it.
void Importer::noteProblems(RowWork& w, const void* base, const dbeditor::NotedMessages& messages, int line,
                            const dbeditor::SeasonLine* seasonLine) {
    for (const auto& p : dbeditor::applyProblems(pageOf(kind_), messages)) {
        if (p.outOfRange && (options_.acceptOutOfRange || (!seasonLine && !w.asksAboutTyped(p.field))))
            continue;
        // The value the check looked at: the typed one, or the record's own for a cell left as it was.
        std::string value;
        if (seasonLine) {
            value = p.field == "Season"        ? seasonLine->season
                    : p.field == "Club"        ? seasonLine->club
                    : p.field == "Appearances" ? seasonLine->appearances
                                               : seasonLine->goals;
        } else {
            // The record's own value comes first and a typed one then replaces it. The order
            // matters, because a changed field is found by both loops.
            for (const Column& c : columnsOf(kind_))
                if (c.name == p.field) value = cellOf(base, c);
            for (std::size_t i = 0; i < w.changed.size(); ++i)
                if (w.changed[i]->name == p.field) value = w.typed[i];
        }
        refuse(line, p.field, value,
               p.outOfRange ? p.problem + " (--accept-out-of-range takes it)" : p.problem);
    }
}

/// The applied record must hold every changed value as typed: a text the apply cut, a number its field
/// cannot hold or a drop-down value that is none of its items would otherwise be stored as something else.
template <class R> void Importer::checkStoredAsTyped(RowWork& w, const R& result) {
    const Layout* layout = layoutOf(kind_, format_);
    // Starts as a copy, so a field the layout does not hold keeps its value and compares equal
    // after the decoding. Without a layout it stays a plain copy and the read-back test is
    // skipped.
    R back = result;
    if (layout) {
        Bytes bytes(layout->recordSize);
        encodeRecord(*layout, result, bytes);
        decodeRecord(*layout, bytes, back);
    }
    // The record shown again: a drop-down shows no item (-1) for a value that is none of its items.
    PageState shownAgain;
    if constexpr (std::is_same_v<R, PlayerRecord>)
        dbeditor::SetPlayerInfo(shownAgain, result, format_.players);
    else if constexpr (std::is_same_v<R, TeamRecord>) {
        dbeditor::TeamLanguageBuffers buffers;
        dbeditor::SetTeamInfo(shownAgain, buffers, result, format_.teams);
    } else if constexpr (std::is_same_v<R, ManagerRecord>)
        dbeditor::SetManagerInfo(shownAgain, result);
    for (std::size_t i = 0; i < w.changed.size(); ++i) {
        const Column& c = *w.changed[i];
        const std::string& text = w.typed[i];
        if (c.isText()) {
            const std::string stored = std::string(textOf(&result, c));
            const auto typed = utf8ToCp1252(text);
            // Two results count as stored in full: the text as typed and the text without its
            // outer blanks, so trimming by the apply is no refusal. Anything else means the field
            // did not keep the whole text.
            if (typed && stored != *typed && stored != dbeditor::trimBlanks(*typed))
                refuse(w.row.line, c.name, text,
                       "is longer than its field (" + std::to_string(c.width) + " characters)");
            continue;
        }
        const std::int64_t typed = *dbeditor::parseInteger(text);
        const std::int64_t kept = numberOf(&result, c);
        // PlayerFileno is left out of the read-back comparison and is checked against the number
        // of player files below.
        const bool layoutField = layout && c.field != "PlayerFileno";
        const std::string control = controlOf(c, format_);
        // Tested before the plain comparison, so a drop-down value is reported as such and not as
        // a number that does not fit. A typed -1 is let through here, because the page would show
        // -1 for it anyway.
        if (!control.empty() && shownAgain.find(control) != shownAgain.end() &&
            shownAgain.at(control) == "-1" && typed != -1)
            refuse(w.row.line, c.name, text, "is none of the items of its drop-down list");
        else if (kept != typed)
            refuse(w.row.line, c.name, text,
                   "cannot be stored in its field (it would be stored as " + std::to_string(kept) + ")");
        else if (layoutField && !sameField(&back, &result, c))
            refuse(w.row.line, c.name, text,
                   "cannot be stored in this file form (it would read back as " +
                       std::to_string(numberOf(&back, c)) + ")");
    }
    if constexpr (std::is_same_v<R, PlayerRecord>) {
        const int files = format_.players.fileCount();
        // Tested even when the cell did not change, so any change to a player whose stored file
        // number is out of range is refused until the number is put right in the same row.
        if (result.PlayerFileno < 1 || result.PlayerFileno > files)
            refuse(w.row.line, "PlayerFileno", std::to_string(result.PlayerFileno),
                   "names no player file of this data set (1 to " + std::to_string(files) + ")");
    }
    if constexpr (std::is_same_v<R, HistoryRecord>) {
        for (std::size_t i = 0; i < w.lines.size() && w.seasonsChanged; ++i) {
            if (!w.lineChanged[i] || i >= result.Seasons.size()) continue;
            const auto& s = result.Seasons[i];
            const auto& line = w.lines[i];
            const int at = (*w.row.seasons)[i].line;
            for (auto [text, value, name] : {std::tuple{&line.season, s.Season, "Season"},
                                             std::tuple{&line.appearances, s.Appearances, "Appearances"},
                                             std::tuple{&line.goals, s.Goals, "Goals"}})
                if (*dbeditor::parseInteger(*text) != value)
                    refuse(at, name, *text, "cannot be stored in its field (0 to 255)");
            const auto club = utf8ToCp1252(line.club);
            if (club && gamedata::textOf(s.Club) != dbeditor::trimBlanks(*club))
                refuse(at, "Club", line.club, "is longer than its field (35 characters)");
        }
    }
}

// Gives 0 when no ID is to be set (an existing record, or a kind whose file form stores none), -1
// when none is free, and otherwise the ID taken. An ID taken for a row that is refused later is
// not put back, which does no harm because a run with a refusal saves nothing.
template <class R> int Importer::uidFor(bool isNew) {
    if (!isNew) return 0;
    const Column* uid = nullptr;
    for (const Column& c : columnsOf(kind_))
        if (c.field.ends_with("UID")) uid = &c;
    if (!uid || !stored(kind_, format_, *uid)) return 0;
    UidFreeList& list = kind_ == Kind::Players ? tables_.PlayerUidFreeList
                        : kind_ == Kind::Teams ? tables_.TeamUidFreeList
                                               : tables_.ManagerUidFreeList;
    // The whole table is scanned only when an ID was typed since the last rebuild. Records added
    // by earlier rows are already in the table, so their IDs are marked as used too.
    if (uidsEdited_) {
        // Unique IDs typed into rows above are in use too: a new record must not get one of them.
        list.clear();
        auto& table = tableOf<R>(tables_);
        for (const R& r : table.inUse())
            list.markUsed(static_cast<int>(numberOf(&r, *uid)));
        list.rebuild();
        uidsEdited_ = false;
    }
    // The editor's Insert hands out the head of the free list (the lowest free ID after a rebuild).
    return dbeditor::takeUid(list).value_or(-1);
}

// Fills a page from the base record, overwrites the changed controls and runs the apply the editor
// uses, so a sheet meets the same rules as a user at the window. A result can come back together
// with refusals, so the caller has to test both.
template <class R> std::optional<R> Importer::apply(RowWork& w, const R& base, PageState& page, int newUid) {
    dbeditor::NotedMessages messages;
    const dbeditor::ApplyContext context{messages, tables_, teamsLoaded_};
    auto set = [&](const Column& c, const std::string& text) {
        // A column without a control changes nothing on the page. If its typed value differs from
        // the stored one, checkStoredAsTyped finds that it did not arrive and refuses it.
        if (const std::string control = controlOf(c, format_); !control.empty())
            page.insert_or_assign(control,
                                  c.field == "TeamCash"
                                      ? std::to_string(std::int64_t{*dbeditor::parseInteger(text)} * 1000)
                                      : text);
    };
    std::optional<R> result;
    if constexpr (std::is_same_v<R, PlayerRecord>) {
        dbeditor::SetPlayerInfo(page, base, format_.players);
        for (std::size_t i = 0; i < w.changed.size(); ++i)
            set(*w.changed[i], w.typed[i]);
        // Set on the page as well, so that the apply checks the record with the ID it will get. A
        // newUid of 0 leaves the base record's ID in place.
        if (newUid > 0) page.insert_or_assign("PlayerUID", std::to_string(newUid));
        result = dbeditor::PlayerApply(page, base, format_.players, context);
    } else if constexpr (std::is_same_v<R, TeamRecord>) {
        dbeditor::TeamLanguageBuffers buffers;
        // Must run before the cells are set, because it fills both the page and the language
        // buffers and would overwrite typed values. Columns with item 0 go to the page, those
        // above 0 to the buffer entry of that number.
        dbeditor::SetTeamInfo(page, buffers, base, format_.teams);
        for (std::size_t i = 0; i < w.changed.size(); ++i) {
            const Column& c = *w.changed[i];
            if (c.item <= 0) {
                set(c, w.typed[i]);
                continue;
            }
            const auto k = static_cast<std::size_t>(c.item);
            if (c.field == "TeamGender") {
                buffers.genders[k] = *dbeditor::parseInteger(w.typed[i]);
                continue;
            }
            // As the language buffers take a typed text: trimmed.
            std::string bytes = dbeditor::trimBlanks(*utf8ToCp1252(w.typed[i]));
            auto& texts = c.field == "TeamLongName"    ? buffers.longNames
                          : c.field == "TeamShortName" ? buffers.shortNames
                                                       : buffers.descriptions;
            texts[k] = std::move(bytes);
        }
        if (newUid > 0) page.insert_or_assign("TeamUID", std::to_string(newUid));
        result = dbeditor::TeamApply(page, buffers, base, format_.teams, context);
    } else if constexpr (std::is_same_v<R, ManagerRecord>) {
        dbeditor::SetManagerInfo(page, base);
        for (std::size_t i = 0; i < w.changed.size(); ++i)
            set(*w.changed[i], w.typed[i]);
        if (newUid > 0) page.insert_or_assign("ManagerUID", std::to_string(newUid));
        result = dbeditor::ManagerApply(page, base, format_.managers, context);
    } else {
        dbeditor::SeasonLines lines;
        dbeditor::SetHistoryInfo(page, lines, base);
        for (std::size_t i = 0; i < w.changed.size(); ++i)
            set(*w.changed[i], w.typed[i]);
        if (w.seasonsChanged) {
            // The whole list is replaced, not just the changed lines, so that removed and moved
            // lines take effect. The selection is the first line, or -1 for an empty list.
            lines.lines = w.lines;
            lines.selected = lines.lines.empty() ? -1 : 0;
            // Each changed line passes the checks of the season line's own Apply first.
            for (std::size_t i = 0; i < w.lines.size(); ++i) {
                if (!w.lineChanged[i]) continue;
                dbeditor::NotedMessages lineMessages;
                dbeditor::CheckSeasonLine(w.lines[i], {lineMessages, tables_, teamsLoaded_});
                noteProblems(w, nullptr, lineMessages, (*w.row.seasons)[i].line, &w.lines[i]);
            }
        }
        result = dbeditor::HistoryApply(page, lines, base, format_.histories, context);
    }
    noteProblems(w, &base, messages, w.row.line);
    // An apply that gives no record must leave at least one refusal. Otherwise the row would be
    // dropped in silence and the import would save the rest.
    if (!result && refused.size() == w.refusalsBefore)
        refuse(w.row.line, "", "", "the record cannot be applied");
    return result;
}

// Counts by the fields that really differ, not by the cells that did. A new record counts as added
// even when all its fields are blank. The detail lines are built for a dry run alone.
template <class R>
void Importer::report(const RowWork& w, const R& before, const R& after, int slot, bool isNew) {
    const auto changes = fieldChanges(kind_, &before, &after);
    if (changes.empty() && !isNew) {
        ++unchanged;
        return;
    }
    ++(isNew ? added : changed);
    if (!options_.dryRun) return;
    details += (isNew ? "added record " : "changed record ") + std::to_string(slot) + " (line " +
               std::to_string(w.row.line) + ")\n" + changeLines(changes);
}

// Takes one row through all steps. The record table is written in the last lines only, so a row
// that returns early leaves its record as it was.
template <class R> void Importer::row(const SheetRow& row) {
    auto& table = tableOf<R>(tables_);
    const auto slot = slotOf<R>(row, table.count());
    if (!slot) return;
    const bool isNew = *slot == 0;
    R blank{};
    // A new player whose row gives no file number goes to player file 1, which also lets it pass
    // the file number check.
    if constexpr (std::is_same_v<R, PlayerRecord>) blank.PlayerFileno = 1;
    const R& base = isNew ? blank : table[*slot];

    RowWork w(row);
    w.refusalsBefore = refused.size();
    w.isNew = isNew;
    findChanges(w, base);
    if (!isNew && w.changed.empty() && !w.seasonsChanged) {
        // A row without changes can still hold a wrong season count, which findChanges refuses.
        // Such a row must not count as unchanged.
        if (refused.size() == w.refusalsBefore) ++unchanged;
        return;
    }
    if (isNew) {
        // An appended record takes a new unique ID, as Insert gives it; its UID cell is not read.
        for (std::size_t i = 0; i < w.changed.size(); ++i)
            if (w.changed[i]->field.ends_with("UID")) {
                // Both vectors lose the same index, because changed and typed are paired by
                // position.
                w.changed.erase(w.changed.begin() + static_cast<std::ptrdiff_t>(i));
                w.typed.erase(w.typed.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        if (table.full()) {
            refuse(row.line, kRecordColumn, "",
                   "the table holds at most " + std::to_string(table.capacity()) + " records");
            return;
        }
    }
    precheck(w);
    // Also stops a row that findChanges refused, since the mark was taken before that call.
    if (refused.size() != w.refusalsBefore) return;

    int newUid = uidFor<R>(isNew);
    if (newUid < 0) {
        refuse(row.line, kRecordColumn, "", "no unique ID is free for a new record");
        return;
    }
    PageState page;
    const std::optional<R> result = apply(w, base, page, newUid);
    if (!result) return;
    checkStoredAsTyped(w, *result);
    if (refused.size() != w.refusalsBefore) return;

    // Starts from the stored record and takes over the changed columns alone, so anything else the
    // apply altered stays out and a field the sheet did not change keeps its value.
    R final = base;
    for (const Column* c : w.changed) {
        copyField(&*result, &final, *c);
        uidsEdited_ = uidsEdited_ || c->field.ends_with("UID");
    }
    if constexpr (std::is_same_v<R, HistoryRecord>) {
        if (w.seasonsChanged) final.Seasons = result->Seasons;
    }
    // The UID column was removed from the changes above, so the copy loop does not carry the new
    // ID over and it is set here.
    if (isNew) {
        if constexpr (std::is_same_v<R, PlayerRecord>)
            final.PlayerUID = newUid > 0 ? newUid : final.PlayerUID;
        else if constexpr (std::is_same_v<R, TeamRecord>)
            final.TeamUID = newUid > 0 ? newUid : final.TeamUID;
        else if constexpr (std::is_same_v<R, ManagerRecord>)
            final.ManagerUID = newUid > 0 ? newUid : final.ManagerUID;
    }
    const int at = isNew ? table.count() + 1 : *slot;
    // Must come before the table is written: for an existing record, base refers to the table's
    // own entry and would then show the new values, leaving no difference to report.
    report(w, base, final, at, isNew);
    if (isNew) table.setCount(at);
    table[at] = std::move(final);
}

std::string refusalText(const fs::path& file, const std::vector<Refusal>& refused) {
    std::string out = file.string() + ": nothing was imported; " + std::to_string(refused.size()) +
                      (refused.size() == 1 ? " problem:" : " problems:");
    for (const Refusal& r : refused) {
        out += "\n  line " + std::to_string(r.line);
        if (!r.column.empty()) out += ", column " + r.column;
        if (!r.value.empty() || !r.column.empty()) out += ", value " + quoted(r.value);
        out += ": " + r.reason;
    }
    return out;
}

CellForm formOf(const fs::path& file) {
    std::string e = file.extension().string();
    // Lower case makes .CSV and .Json work too. The cast to unsigned char is needed because
    // tolower is undefined for negative values, which a plain char can hold.
    for (char& ch : e)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (e == ".csv") return CellForm::Csv;
    if (e == ".json") return CellForm::Json;
    throw DataError(file.string() + ": import reads a .csv or a .json file (told by its extension).");
}

} // namespace

void importRecords(const fs::path& folder, Kind kind, const fs::path& file, const ImportOptions& options,
                   std::ostream& out, BackupCopy* backup) {
    // Settled first, so a file with the wrong extension is turned down before the folder is
    // opened.
    const CellForm form = formOf(file);
    // A real import holds the folder alone from its first read to its last write, so that two imports (or an
    // import and any other save) cannot lose each other's changes.
    const OpenFolder open(folder, options.dryRun ? gamedata::GameFolder::Access::Read
                                                 : gamedata::GameFolder::Access::Write);
    const DetectedDataSet d = detectKind(folder, kind);
    std::ifstream in(file, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux and fail only at the first read, hence
    // the separate test.
    if (!in || fs::is_directory(file)) throw DataError(file.string() + ": cannot be opened for reading.");

    // Team references are checked against the teams of the folder, as the editor checks them with team data.
    dbeditor::LoadedKinds kinds = only(kind);
    // The teams are loaded for the checks only; the encoding below is limited to the imported
    // kind, so their file is not written along with another kind.
    kinds.teams = kinds.teams || d.has(Kind::Teams);
    platform::NullProgress progress;
    const auto tables = std::make_unique<dbeditor::Tables>();
    {
        // The block ends the life of data once its records are installed, so whatever it still
        // holds is freed before the rows are read.
        dbeditor::LoadedData data = dbeditor::LoadDataSet(d.format, kinds, progress);
        dbeditor::installLoadedData(*tables, data);
    }
    const auto continents = continentNames(folder);
    for (int i = 0; i < dbeditor::kContinents; ++i)
        tables->setLanguageReplacement(i, continents[static_cast<std::size_t>(i)]);

    Importer importer(kind, d, *tables, kinds.teams, form, options);
    auto onRow = [&](const SheetRow& row) {
        switch (kind) {
        case Kind::Players:
            importer.row<PlayerRecord>(row);
            break;
        case Kind::Teams:
            importer.row<TeamRecord>(row);
            break;
        case Kind::Managers:
            importer.row<ManagerRecord>(row);
            break;
        case Kind::Histories:
            importer.row<HistoryRecord>(row);
            break;
        }
    };
    try {
        if (form == CellForm::Csv)
            readCsvSheet(in, kind, importer.refused, onRow);
        else
            readJsonSheet(in, kind, importer.refused, onRow);
    } catch (const SheetError& e) {
        // A SheetError ends the reading at once, unlike a refusal, which lets the next rows go on.
        // The rows applied so far exist in memory only and are dropped.
        throw ImportRefused(file.string() + ", line " + std::to_string(e.line()) + ": " + e.what() +
                            " Nothing was imported.");
    }
    // A read error can look like the end of the file. Without this test, the rows read before it
    // would be saved as if they were the whole sheet.
    if (in.bad()) throw DataError(file.string() + ": cannot be read.");
    if (!importer.refused.empty()) throw ImportRefused(refusalText(file, importer.refused));

    // The report is collected here and printed at the very end, so a save that throws leaves no
    // text claiming success.
    std::ostringstream s;
    s << importer.details;
    const auto plural = [](int n) { return std::to_string(n) + (n == 1 ? " record" : " records"); };
    s << kindName(kind) << ": " << plural(importer.changed) << " changed, " << importer.added << " added, "
      << importer.unchanged << " unchanged\n";
    if (options.dryRun) {
        s << "dry run: nothing was written\n";
    } else if (importer.changed == 0 && importer.added == 0) {
        s << "nothing to save\n";
    } else {
        const auto files =
            dbeditor::encodeDataSet(d.format, dbeditor::recordsOf(*tables), only(kind), folder, progress);
        // Must come before the replace, after which the old contents are no longer in the folder.
        if (backup) backup->keep(files);
        gamedata::ReplaceOptions replace;
        replace.clearAttributes = true;
        replaceFilesAtomically(folder, files, replace);
        s << "saved";
        for (const PendingFile& f : files)
            s << " " << f.target.filename().string();
        s << "\n";
    }
    out << s.str();
}

} // namespace tqtool
