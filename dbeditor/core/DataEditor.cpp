#include "dbeditor/core/DataEditor.h"

#include "dbeditor/core/DataSetLoader.h"
#include "dbeditor/core/DataSetSaver.h"
#include "dbeditor/core/HistoryPage.h"
#include "dbeditor/core/ManagerPage.h"
#include "dbeditor/core/Messages.h"
#include "dbeditor/core/PlayerPage.h"
#include "dbeditor/core/TeamPage.h"
#include "dbeditor/core/UidChain.h"
#include "gamedata/Cp1252.h"
#include "gamedata/DataError.h"
#include "gamedata/Detection.h"
#include "gamedata/FieldsNotKept.h"
#include "gamedata/FileIO.h"
#include "gamedata/GameFolder.h"
#include "gamedata/SafeSave.h"
#include "platform/SilentMessages.h"

#include <algorithm>
#include <stdexcept>

namespace dbeditor {

using gamedata::kAttributesFreed;
using gamedata::kMissing;
using gamedata::kVersionMismatch;

namespace {

// A record read with bytes that cannot be written back as they are is written anew once it changes: the user
// decides whether that is worth it.
bool rewriteAccepted(platform::MessageService& messages, const std::vector<std::string>& fields,
                     const std::string& record) {
    if (fields.empty()) return true;
    return messages.warningYesNo(record + " was read with bytes that cannot be written back as they are (" +
                                 gamedata::fieldList(fields) +
                                 "). Applying a change writes the whole record anew, and those bytes change "
                                 "with it.\nApply anyway?");
}

std::string quoted(const std::string& kind, const std::string& listText) {
    return kind + " \"" + gamedata::cp1252ToUtf8(listText) + "\"";
}

/// The record other than `self` whose unique ID is `uid`; 0 for none. ID 0 is no ID (the free list starts at
/// 1), which any number of records may hold.
template <class R, class UidOf> int uidHolder(const RecordTable<R>& table, int self, int uid, UidOf uidOf) {
    if (uid == 0) return 0;
    for (int m = 1; m <= table.count(); ++m)
        if (m != self && static_cast<int>(uidOf(table[m])) == uid) return m;
    return 0;
}

/// A typed unique ID that another record holds is refused, naming that record: two records with one ID break
/// the game's links. False after the message.
template <class R, class UidOf, class ListText>
bool uidFree(platform::MessageService& messages, const RecordTable<R>& table, int self, const R& applied,
             const char* kind, UidOf uidOf, ListText listText) {
    const int uid = static_cast<int>(uidOf(applied));
    if (uid == static_cast<int>(uidOf(table[self]))) return true;
    const int holder = uidHolder(table, self, uid, uidOf);
    if (holder == 0) return true;
    messages.error("The unique ID " + std::to_string(uid) + " is held by " +
                   quoted(kind, listText(table[holder])) + " already. Nothing was applied.");
    return false;
}

/// A typed unique ID applied: marked in use, and the old one freed unless another record holds it too (a data
/// set may come with duplicates).
template <class R, class UidOf>
void takeTypedUid(gamedata::UidFreeList& list, const RecordTable<R>& table, int self, const R& applied,
                  UidOf uidOf) {
    const int uid = static_cast<int>(uidOf(applied)), old = static_cast<int>(uidOf(table[self]));
    claimUid(list, uid, uidHolder(table, self, old, uidOf) != 0 ? 0 : old);
}

constexpr auto kPlayerUid = [](const gamedata::PlayerRecord& r) { return r.PlayerUID; };
constexpr auto kTeamUid = [](const gamedata::TeamRecord& r) { return r.TeamUID; };
constexpr auto kManagerUid = [](const gamedata::ManagerRecord& r) { return r.ManagerUID; };

constexpr const char* kKindWords[] = {"players", "teams", "managers", "player histories"};
constexpr const char* kRecordWords[] = {"the player", "the team", "the manager", "the history of"};

std::string capitalized(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

/// "F" or "F and G" or "F, G and H".
std::string fileNames(const std::vector<std::filesystem::path>& files) {
    std::string out;
    for (std::size_t i = 0; i < files.size(); ++i)
        out += (i == 0 ? "" : i + 1 == files.size() ? " and " : ", ") + gamedata::displayName(files[i]);
    return out;
}

/// The warning of the open about a kind whose files stay read-only.
std::string readOnlyNotice(std::size_t kind, const std::vector<gamedata::ReadOnlyFile>& files) {
    std::string out;
    for (const auto& f : files)
        out += gamedata::displayName(f.file) + " " + gamedata::kWriteNotRestored + " (" + f.reason + "). ";
    return out + "The " + kKindWords[kind] +
           " are opened read-only: you can view them, but changes to them "
           "cannot be applied or saved.";
}

} // namespace

std::string DataEditor::readOnlyRefusal(Page p, const std::string& doing) const {
    const auto& files = state_.readOnlyFiles[indexOf(p)];
    if (!state_.open() || files.empty()) return {};
    const bool one = files.size() == 1;
    return capitalized(std::string("the ") + kKindWords[indexOf(p)]) + " cannot be " + doing + ": " +
           fileNames(files) + (one ? " is" : " are") + " read-only, because " + (one ? "its" : "their") +
           " write permission could not be restored when the folder was opened. Make " +
           (one ? "it" : "them") + " writable, then open the folder again.";
}

bool DataEditor::refusedReadOnly(Page p) {
    const std::string refusal = readOnlyRefusal(p, "changed");
    if (refusal.empty()) return false;
    messages_.error(refusal);
    return true;
}

DataEditor::DataEditor(platform::MessageService& messages, platform::Progress& progress)
    : messages_(messages), progress_(progress), loadBuffer_(std::make_unique<LoadedData>()) {}

DataEditor::~DataEditor() = default;

std::size_t DataEditor::indexOf(Page page) {
    if (page == Page::Start) throw std::invalid_argument("the start page has no list");
    return static_cast<std::size_t>(page) - 1;
}

const RecordList& DataEditor::list(Page page) const {
    return lists_[indexOf(page)];
}
PageState& DataEditor::page(Page page) {
    return pages_[indexOf(page)];
}

bool DataEditor::loaded(Page page) const {
    const auto& k = state_.loadedKinds;
    switch (page) {
    case Page::Players:
        return k.players;
    case Page::Teams:
        return k.teams;
    case Page::Managers:
        return k.managers;
    case Page::Histories:
        return k.histories;
    default:
        return false;
    }
}

// ---- start-up and settings -------------------------------------------------------------------------------

void DataEditor::startUp(const std::filesystem::path& settingsFile, const std::string& firstFolder) {
    settingsFile_ = settingsFile;
    settings_ = LoadSettings(settingsFile_, firstFolder, messages_);
    installReplacements();
    const int index = settings_.DefaultPathIndex;
    selectedPath_ = index > 0 && index <= settings_.paths.size() ? index - 1 : -1;
    state_.DataSaved = true;
}

void DataEditor::installReplacements() {
    for (int i = 0; i < kContinents; ++i)
        tables_.setLanguageReplacement(i, settings_.LanguageReplacements[static_cast<std::size_t>(i)]);
}

void DataEditor::selectPath(int position) {
    selectedPath_ = position >= 0 && position < settings_.paths.size() ? position : -1;
}

void DataEditor::toggleConfirmDelete() {
    settings_.ConfirmDelete = !settings_.ConfirmDelete;
    SaveSettings(settingsFile_, settings_, messages_);
}

void DataEditor::toggleAutoApply() {
    settings_.AutoApply = !settings_.AutoApply;
    SaveSettings(settingsFile_, settings_, messages_);
}

void DataEditor::toggleBackups() {
    settings_.Backups = !settings_.Backups;
    SaveOptions(settingsFile_, settings_, messages_);
}

bool DataEditor::acceptPreferences(const Preferences& preferences) {
    const std::string selected = selectedPath_ >= 0 ? settings_.paths.at(selectedPath_) : std::string();
    const bool asked = settings_.AskBeforeDropping;
    if (!preferences.accept(settings_, messages_)) return false;
    if (settings_.AskBeforeDropping != asked) SaveOptions(settingsFile_, settings_, messages_);
    installReplacements();
    // The main list keeps the folder the user had selected (its position moves when folders were added
    // before it); when that folder is gone, the position where it was.
    const int kept = selected.empty() ? -1 : settings_.paths.find(selected);
    selectPath(kept >= 0 ? kept : selectedPath_);
    SaveSettings(settingsFile_, settings_, messages_);
    return true;
}

// ---- open, save, close -----------------------------------------------------------------------------------

DataEditor::OpenResult DataEditor::open(LoadDialog& dialog) {
    if (selectedPath_ < 0) {
        messages_.information(settings_.paths.empty()
                                  ? "The path list is empty: add a data folder with P&references first."
                                  : "Choose a data folder in the path list first.");
        return OpenResult::Cancelled;
    }
    return openFolder(settings_.paths.at(selectedPath_), dialog);
}

namespace {
/// The files of the kinds loaded, as the save will write them.
std::vector<std::filesystem::path> filesOf(const gamedata::DataSetFormat& format, const LoadedKinds& kinds) {
    std::vector<std::filesystem::path> files;
    if (kinds.players)
        for (int n = 0; n < format.players.fileCount(); ++n)
            files.push_back(format.players.files[static_cast<std::size_t>(n)]);
    if (kinds.teams) files.push_back(format.teams.file);
    if (kinds.managers) files.push_back(format.managers.file);
    if (kinds.histories && !format.histories.file.empty()) files.push_back(format.histories.file);
    return files;
}
} // namespace

DataEditor::OpenResult DataEditor::openFolder(const std::string& folderText, LoadDialog& dialog) {
    if (folderText.empty()) return OpenResult::Cancelled;
    const std::string candidate = withTrailingSeparator(folderText);
    const std::filesystem::path folder(candidate);
    if (std::error_code ec; !std::filesystem::is_directory(folder, ec)) {
        messages_.error(candidate + ": the folder does not exist.");
        return OpenResult::Failed;
    }

    // A save of this folder that was interrupted is finished or undone before any file is looked at.
    try {
        const gamedata::GameFolder opened(folder, gamedata::GameFolder::Access::Browse);
        for (const std::string& text : opened.notices())
            messages_.warning(text);
    } catch (const gamedata::DataError& e) {
        messages_.error(e.what());
        return OpenResult::Failed;
    }

    // The current folder, layout and tables stay untouched until a load has read every file.
    gamedata::DataSetFormat detected;
    int players = kMissing, teams = kMissing, managers = kMissing, histories = kMissing;
    // A file that stays read-only does not stop the open: its kind is shown, but not changed or saved.
    std::array<std::vector<gamedata::ReadOnlyFile>, 4> readOnly;
    try {
        players = gamedata::DetectPlayerFiles(folder, detected.players, true, &readOnly[0]);
        teams = gamedata::DetectTeamFile(folder, detected.teams, true, &readOnly[1]);
        managers = gamedata::DetectManagerFile(folder, detected.managers, true, &readOnly[2]);
        histories = gamedata::DetectHistoryFile(folder, detected.histories, true, &readOnly[3]);
    } catch (const std::exception& e) {
        messages_.error(e.what());
        return OpenResult::Failed;
    }
    const LoadedKinds available{players != kMissing, teams != kMissing, managers != kMissing,
                                histories != kMissing};
    const bool present[] = {available.players, available.teams, available.managers, available.histories};
    if (players == kVersionMismatch) messages_.error(text::kVersionMismatch);
    if (players == kAttributesFreed || teams == kAttributesFreed || managers == kAttributesFreed ||
        histories == kAttributesFreed)
        messages_.information(text::kAttributesFreed);
    if (players == kVersionMismatch) return OpenResult::Refused;
    for (std::size_t k = 0; k < readOnly.size(); ++k)
        if (present[k] && !readOnly[k].empty()) messages_.warning(readOnlyNotice(k, readOnly[k]));

    // An edit applied now is among the changes the next question speaks of.
    if (!settleEdits()) return OpenResult::Cancelled;
    if (state_.open() && !state_.DataSaved &&
        !messages_.confirmYesNo(std::string(text::kUnsavedBeforeLoad) + "\"" + candidate + "\" ?"))
        return OpenResult::Cancelled;

    const auto checked = dialog.choose(available);
    if (!checked) return OpenResult::Cancelled;
    const LoadedKinds kinds{checked->players && available.players, checked->teams && available.teams,
                            checked->managers && available.managers,
                            checked->histories && available.histories};
    // OK with only disabled boxes checked still opens the folder, with nothing loaded, and says so.
    if (!kinds.players && !kinds.teams && !kinds.managers && !kinds.histories)
        messages_.information(candidate +
                              ": nothing was loaded; the folder holds none of the checked files.");

    LoadedData& data = *loadBuffer_;
    busy(true);
    // Recorded before the read: a change made while reading counts as a change, never the other way round.
    gamedata::FileStamps read;
    read.record(filesOf(detected, kinds));
    try {
        LoadDataSet(detected, kinds, progress_, data);
    } catch (const std::exception& e) {
        busy(false);
        messages_.error(e.what());
        return OpenResult::Failed;
    }
    busy(false);
    state_.DataFolder = candidate;
    state_.DataSetFormat = detected;
    state_.loadedKinds = kinds;
    const bool loadedKind[] = {kinds.players, kinds.teams, kinds.managers, kinds.histories};
    for (std::size_t k = 0; k < readOnly.size(); ++k) {
        state_.readOnlyFiles[k].clear();
        if (loadedKind[k])
            for (const auto& f : readOnly[k])
                state_.readOnlyFiles[k].push_back(f.file);
    }
    state_.DataSaved = true;
    stamps_ = std::move(read);
    install(data);
    return OpenResult::Loaded;
}

void DataEditor::install(LoadedData& data) {
    installLoadedData(tables_, data);
    for (Page p : {Page::Players, Page::Teams, Page::Managers, Page::Histories}) {
        rebuildList(p);
        lists_[indexOf(p)].select(0);
        show(p);
        refreshCaption(p);
        // The lists show every record again, as after a Reset: a change-all relists them all.
        lastSearch_[indexOf(p)].clear();
    }
}

void DataEditor::rebuildList(Page p) {
    std::vector<RecordList::Entry> entries;
    const int count = tableCount(p);
    entries.reserve(static_cast<std::size_t>(count));
    for (int n = 1; n <= count; ++n)
        entries.push_back({listTextOf(p, n), n});
    lists_[indexOf(p)].assign(std::move(entries));
}

std::string DataEditor::listTextOf(Page p, int n) const {
    switch (p) {
    case Page::Players:
        return playerListText(tables_.PlayerTable[n]);
    case Page::Teams:
        return teamListText(tables_.TeamTable[n]);
    case Page::Managers:
        return managerListText(tables_.ManagerTable[n]);
    case Page::Histories:
        return historyListText(tables_.HistoryTable[n]);
    default:
        return {};
    }
}

int DataEditor::tableCount(Page p) const {
    switch (p) {
    case Page::Players:
        return tables_.PlayerTable.count();
    case Page::Teams:
        return tables_.TeamTable.count();
    case Page::Managers:
        return tables_.ManagerTable.count();
    case Page::Histories:
        return tables_.HistoryTable.count();
    default:
        return 0;
    }
}

void DataEditor::listRecords(Page p, const std::function<bool(int)>& keep, bool withProgress, bool caption) {
    RecordList& list = lists_[indexOf(p)];
    const int count = tableCount(p);
    std::vector<RecordList::Entry> entries;
    int percent = -1;
    for (int n = 1; n <= count; ++n) {
        if (withProgress && n * 100 / count != percent) {
            percent = n * 100 / count;
            progress_.setValue(percent);
        }
        if (keep(n)) entries.push_back({listTextOf(p, n), n});
    }
    // Sorting the entries found in record order places them where adding them one by one would.
    list.assign(std::move(entries));
    list.select(0);
    if (list.selected() >= 0) show(p);
    if (caption) refreshCaption(p);
}

bool DataEditor::save(const LoadedKinds& checked) {
    if (!state_.open()) return false;
    const auto& loadedKinds = state_.loadedKinds;
    const LoadedKinds kinds{checked.players && loadedKinds.players, checked.teams && loadedKinds.teams,
                            checked.managers && loadedKinds.managers,
                            checked.histories && loadedKinds.histories};
    // A kind left read-only by the open is refused before anything is written.
    constexpr const char* kBoxes[] = {"Player data", "Team data", "Manager data", "History data"};
    const bool chosen[] = {kinds.players, kinds.teams, kinds.managers, kinds.histories};
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string refusal = chosen[k] ? readOnlyRefusal(static_cast<Page>(k + 1), "saved") : "";
        if (refusal.empty()) continue;
        messages_.error(refusal + " Nothing was saved; leave \"" + kBoxes[k] +
                        "\" unchecked in the save dialog to save the rest.");
        return false;
    }
    busy(true);
    // The shown record of each kind is applied first when its page was edited (an untouched page of a record
    // that would fail a check raises nothing); a refused apply does not stop the save.
    for (const auto& [kind, p] : {std::pair{kinds.players, Page::Players},
                                  {kinds.teams, Page::Teams},
                                  {kinds.managers, Page::Managers},
                                  {kinds.histories, Page::Histories}})
        if (kind && pageEdited(p)) applyPage(p);
    std::vector<std::string> notices;
    try {
        backups_.setEnabled(settings_.Backups);
        SaveDataSet(state_.DataSetFormat, tables_, kinds, std::filesystem::path(state_.DataFolder), progress_,
                    &notices, &backups_, &stamps_);
    } catch (const std::exception& e) {
        busy(false);
        for (const std::string& text : notices)
            messages_.warning(text);
        messages_.error(e.what());
        return false;
    }
    busy(false);
    for (const std::string& text : notices)
        messages_.warning(text);
    state_.DataSaved = true;
    return true;
}

bool DataEditor::closeQuery() {
    // The season entries are released with the tables when the editor goes; releasing them here would empty
    // the histories of a window that stays open after all.
    if (!settleEdits()) return false;
    return state_.DataSaved || messages_.confirmYesNo(text::kUnsavedBeforeExit);
}

bool DataEditor::settleEdits() {
    for (Page p : {Page::Players, Page::Teams, Page::Managers, Page::Histories})
        if (!settleEdit(p)) {
            request_.page = p;
            return false;
        }
    return true;
}

bool DataEditor::settleAsks(Page p) {
    return settings_.AskBeforeDropping && state_.open() && loaded(p) &&
           readOnlyRefusal(p, "changed").empty() && pageEdited(p);
}

bool DataEditor::settleEdit(Page p) {
    if (!settleAsks(p)) {
        // A read-only kind has nothing to offer: its edit goes (Apply said why).
        if (settings_.AskBeforeDropping && loaded(p) && !readOnlyRefusal(p, "changed").empty()) show(p);
        return true;
    }
    // Named as the list shows it (a record Insert added is listed as "lastname, firstname" until applied).
    const RecordList& entries = list(p);
    const std::string record = quoted(kRecordWords[indexOf(p)], entries.textAt(entries.selected()));
    if (!messages_.confirmYesNo("The changes to " + record + " have not been applied.\nApply them now?")) {
        show(p);
        return true;
    }
    const bool stored = applyPage(p);
    if (stored) show(p);
    state_.DataSaved = false;
    return stored;
}

std::string DataEditor::windowCaption() const {
    return std::string(text::kCaptionPrefix) + state_.DataFolder;
}

// ---- pages -----------------------------------------------------------------------------------------------

std::string DataEditor::groupCaption(Page p) const {
    return captions_[indexOf(p)];
}

void DataEditor::refreshCaption(Page p) {
    static constexpr const char* kPrefixes[] = {"Players: ", "Teams: ", "Managers: ", "Histories: "};
    captions_[indexOf(p)] = kPrefixes[indexOf(p)] + std::to_string(list(p).size());
}

const std::string& DataEditor::lastSearchText(Page p) const {
    return lastSearch_[indexOf(p)];
}

void DataEditor::selectEntry(Page p, int position) {
    lists_[indexOf(p)].select(position);
    show(p);
}

bool DataEditor::showRecord(Page p, int record) {
    const int position = list(p).positionOfRecord(record);
    if (position < 0) return false;
    selectEntry(p, position);
    return true;
}

std::vector<Finding> DataEditor::checkDataSet() const {
    if (!state_.open()) return {};
    return CheckDataSet(tables_, state_.DataSetFormat, state_.loadedKinds);
}

void DataEditor::show(Page p) {
    const int n = list(p).selectedRecord();
    PageState& state = page(p);
    const auto& f = state_.DataSetFormat;
    // A page without a record shows an empty record, so that no control keeps texts of another data set.
    switch (p) {
    case Page::Players:
        SetPlayerInfo(state, n ? tables_.PlayerTable[n] : gamedata::PlayerRecord{}, f.players);
        break;
    case Page::Teams:
        SetTeamInfo(state, teamBuffers_, n ? tables_.TeamTable[n] : gamedata::TeamRecord{}, f.teams);
        break;
    case Page::Managers:
        SetManagerInfo(state, n ? tables_.ManagerTable[n] : gamedata::ManagerRecord{});
        break;
    case Page::Histories:
        SetHistoryInfo(state, seasonLines_, n ? tables_.HistoryTable[n] : gamedata::HistoryRecord{});
        break;
    default:
        break;
    }
    // Showing a record refreshes the counter above the list.
    if (n) refreshCaption(p);
}

void DataEditor::apply() {
    if (!state_.open() || current_ == Page::Start) return;
    if (refusedReadOnly(current_)) return;
    // A stored record is shown as stored (a refused unique ID shows the kept one again); a refused apply
    // leaves the page as the user typed it, to be mended.
    if (applyPage(current_)) show(current_);
    state_.DataSaved = false;
}

bool DataEditor::applyPage(Page p) {
    if (!state_.open() || !loaded(p) || !readOnlyRefusal(p, "changed").empty()) return false;
    RecordList& entries = lists_[indexOf(p)];
    const int position = entries.selected();
    if (position < 0) return false;
    const int n = entries.recordAt(position);
    const ApplyContext context{messages_, tables_, state_.loadedKinds.teams};
    const auto& f = state_.DataSetFormat;
    PageState& state = page(p);
    switch (p) {
    case Page::Players: {
        const auto r = PlayerApply(state, tables_.PlayerTable[n], f.players, context);
        if (!r || !uidFree(messages_, tables_.PlayerTable, n, *r, "the player", kPlayerUid, playerListText))
            return false;
        const auto& stored = tables_.PlayerTable[n];
        if (*r != stored && !rewriteAccepted(messages_, fieldsNotKept(tables_.Sources, stored, f.players),
                                             quoted("The player", playerListText(stored))))
            return false;
        takeTypedUid(tables_.PlayerUidFreeList, tables_.PlayerTable, n, *r, kPlayerUid);
        tables_.PlayerTable[n] = *r;
        entries.setTextAt(position, playerListText(*r));
        return true;
    }
    case Page::Teams: {
        const auto r = TeamApply(state, teamBuffers_, tables_.TeamTable[n], f.teams, context);
        if (!r || !uidFree(messages_, tables_.TeamTable, n, *r, "the team", kTeamUid, teamListText))
            return false;
        const auto& stored = tables_.TeamTable[n];
        if (*r != stored && !rewriteAccepted(messages_, fieldsNotKept(tables_.Sources, stored, f.teams),
                                             quoted("The team", teamListText(stored))))
            return false;
        takeTypedUid(tables_.TeamUidFreeList, tables_.TeamTable, n, *r, kTeamUid);
        tables_.TeamTable[n] = *r;
        entries.setTextAt(position, teamListText(*r));
        return true;
    }
    case Page::Managers: {
        const auto r = ManagerApply(state, tables_.ManagerTable[n], f.managers, context);
        if (!r ||
            !uidFree(messages_, tables_.ManagerTable, n, *r, "the manager", kManagerUid, managerListText))
            return false;
        const auto& stored = tables_.ManagerTable[n];
        if (*r != stored && !rewriteAccepted(messages_, fieldsNotKept(tables_.Sources, stored, f.managers),
                                             quoted("The manager", managerListText(stored))))
            return false;
        takeTypedUid(tables_.ManagerUidFreeList, tables_.ManagerTable, n, *r, kManagerUid);
        tables_.ManagerTable[n] = *r;
        entries.setTextAt(position, managerListText(*r));
        return true;
    }
    case Page::Histories: {
        auto r = HistoryApply(state, seasonLines_, tables_.HistoryTable[n], f.histories, context);
        if (!r) return false;
        const auto& stored = tables_.HistoryTable[n];
        if (*r != stored && !rewriteAccepted(messages_, fieldsNotKept(tables_.Sources, stored, f.histories),
                                             quoted("The history of", historyListText(stored))))
            return false;
        tables_.HistoryTable[n] = std::move(*r);
        entries.setTextAt(position, historyListText(tables_.HistoryTable[n]));
        show(p);
        return true;
    }
    default:
        return false;
    }
}

namespace {

// The controls of `shown` that also stand in `stored`, compared; `skip` are left out.
bool differs(const PageState& stored, const PageState& shown, std::initializer_list<std::string_view> skip) {
    for (const auto& [control, text] : stored) {
        if (std::find(skip.begin(), skip.end(), control) != skip.end()) continue;
        const auto it = shown.find(control);
        if (it != shown.end() && it->second != text) return true;
    }
    return false;
}

} // namespace

bool DataEditor::pageEdited(Page p) {
    const int n = shownRecord(p);
    if (!state_.open() || !loaded(p) || n == 0) return false;
    const auto& f = state_.DataSetFormat;
    PageState stored;
    switch (p) {
    case Page::Players:
        SetPlayerInfo(stored, tables_.PlayerTable[n], f.players);
        return differs(stored, page(p), {});
    case Page::Managers:
        SetManagerInfo(stored, tables_.ManagerTable[n]);
        return differs(stored, page(p), {});
    case Page::Teams: {
        // The language edits and their choosers count through the buffers they fill.
        TeamLanguageBuffers storedBuffers;
        SetTeamInfo(stored, storedBuffers, tables_.TeamTable[n], f.teams);
        if (!f.teams.MultilingualTeams) return differs(stored, page(p), {}); // one language, no buffers
        PageState shown = page(p);
        TeamLanguageBuffers shownBuffers = teamBuffers_;
        platform::SilentMessages silent;
        if (!shownBuffers.takeEdits(shown, silent, f.teams.TeamDescriptions)) return true;
        return differs(stored, shown,
                       {"TeamShortName", "TeamLongName", "TeamDescription", "TeamGender", "TeamShortNameList",
                        "TeamLongNameList", "DescriptionList", "GenderList"}) ||
               storedBuffers.shortNames != shownBuffers.shortNames ||
               storedBuffers.longNames != shownBuffers.longNames ||
               storedBuffers.descriptions != shownBuffers.descriptions ||
               storedBuffers.genders != shownBuffers.genders;
    }
    case Page::Histories: {
        // The season edits below the list show a line, not the record: the lines count.
        SeasonLines storedLines;
        SetHistoryInfo(stored, storedLines, tables_.HistoryTable[n]);
        return differs(stored, page(p),
                       {"HistorySeasonEdit", "HistoryClubEdit", "HistoryAppsEdit", "HistoryGoalsEdit"}) ||
               storedLines.lines != seasonLines_.lines;
    }
    default:
        return false;
    }
}

bool DataEditor::listFocused(Page p) {
    if (!settings_.AutoApply || !state_.open() || !loaded(p) || shownRecord(p) == 0) return true;
    if (!readOnlyRefusal(p, "changed").empty()) return true; // nothing to apply to
    const bool stored = applyPage(p);
    if (stored) show(p);
    state_.DataSaved = false;
    return stored;
}

bool DataEditor::teamLanguageListOpened(std::string_view chooser) {
    return teamBuffers_.listOpened(page(Page::Teams), chooser, messages_);
}

void DataEditor::teamLanguageChosen(std::string_view chooser, int item) {
    teamBuffers_.itemChosen(page(Page::Teams), chooser, item);
}

void DataEditor::selectSeasonLine(int line) {
    if (line < 0 || line >= static_cast<int>(seasonLines_.lines.size())) return; // no line: edits stay
    seasonLines_.selected = line;
    SetHistoryEdit(page(Page::Histories), seasonLines_);
}

} // namespace dbeditor
