#pragma once
// The database editor's state and commands, for the window to drive.
//
// Wiring, in short:
// - Create one DataEditor with the program's MessageService and the progress panel's Progress; pass a busy
//   handler (setBusyHandler) that shows the progress panel and the hourglass while a load or save runs.
// - Start-up: startUp() reads tq2ed.dat; fill PathList from settings().paths and select selectedPath().
// - Open: open(loadDialog) with the PathList selection made through selectPath(); the LoadDialog interface
//   shows LoadKindsDialog. After Loaded, apply controlSetup() and menus(), fill the four list views from
//   list(page) and every page's widgets from page(page) (and the season view from seasonLines()).
// - Every record page's widgets mirror page(p): copy the widgets into it before apply(), teamLanguage*() or
//   save(), and copy it back into the widgets after any call (texts are UTF-8; list-only drop-downs hold
//   their item position). A list view is a model over list(p); when the user selects an entry call
//   selectEntry(p, position). RecordList::revision() tells whether a list changed.
// - Save: show SaveKindsDialog with saveDialogKinds() enabled (all checked), then save(checkedBoxes).
// - Close: the window closes only when closeQuery() is true.
// - Page changes: setCurrentPage(p), then apply menus(). The list of a page receiving the focus calls
//   listFocused(p) (AutoApply).
// - Editing commands (insertRecord, deleteRecord, find, changeAll, paste, the season lines, the wizard, the
//   team picker and the list-by commands) take the page they act on; copy every page's widgets in before one
//   and back after it, then carry out takeWindowRequest() (the page to show, the control to focus).
#include "dbeditor/core/ControlSetup.h"
#include "dbeditor/core/CopyBuffers.h"
#include "dbeditor/core/DataSetCheck.h"
#include "dbeditor/core/DataSetState.h"
#include "dbeditor/core/ListBy.h"
#include "dbeditor/core/LoadDialog.h"
#include "dbeditor/core/MenuRules.h"
#include "dbeditor/core/Page.h"
#include "dbeditor/core/PageState.h"
#include "dbeditor/core/Preferences.h"
#include "dbeditor/core/RecordList.h"
#include "dbeditor/core/SeasonLines.h"
#include "dbeditor/core/Settings.h"
#include "dbeditor/core/Tables.h"
#include "dbeditor/core/TeamLanguageBuffers.h"
#include "dbeditor/core/TeamPicker.h"
#include "gamedata/BackupCopy.h"
#include "gamedata/FileStamps.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "platform/Random.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dbeditor {

struct LoadedData;
struct WizardChoices;

/// What the window does after an editing command, beyond showing every page's state again.
struct WindowRequest {
    std::optional<Page> page; ///< the page to bring to the front
    int subPage = -1;         ///< the sub-page of that (or the current) page to select first
    std::string focus;        ///< the control (objectName) to focus; a page's list by its name
    bool menus = false;       ///< the loaded kinds changed: tabs and menus are to be adapted
};

class DataEditor {
  public:
    enum class OpenResult {
        Loaded,    ///< a new data set is in the tables
        Cancelled, ///< the user said No or Cancel; nothing changed
        Refused,   ///< the player files disagree on their version; nothing changed
        Failed,    ///< a file could not be read; the error was shown and nothing changed
    };

    DataEditor(platform::MessageService& messages, platform::Progress& progress);
    ~DataEditor();
    DataEditor(const DataEditor&) = delete;
    DataEditor& operator=(const DataEditor&) = delete;

    /// Called with true before and false after a load or save, to show and hide the progress panel.
    void setBusyHandler(std::function<void(bool)> busy) { busy_ = std::move(busy); }

    // Start-up and settings.
    void startUp(const std::filesystem::path& settingsFile = kSettingsFileName,
                 const std::string& firstFolder = firstStartFolder());
    const Settings& settings() const { return settings_; }
    /// The PathList selection, -1 for none.
    int selectedPath() const { return selectedPath_; }
    void selectPath(int position);
    void toggleConfirmDelete();
    void toggleAutoApply();
    /// Options > "Keep .bak copies of original files", saved in tq2ed.ini at once.
    void toggleBackups();
    /// A working copy for the preferences dialog; acceptPreferences() installs it (OK) and saves the
    /// settings.
    Preferences preferences() const { return Preferences(settings_); }
    bool acceptPreferences(const Preferences& preferences);

    // The data set.
    /// The open command on the selected PathList folder.
    OpenResult open(LoadDialog& dialog);
    OpenResult openFolder(const std::string& folder, LoadDialog& dialog);
    /// The save dialog's enabled boxes: the loaded kinds.
    LoadedKinds saveDialogKinds() const { return state_.loadedKinds; }
    /// The loaded kinds whose files the open left read-only (they cannot be changed or saved).
    LoadedKinds readOnlyKinds() const {
        const auto& f = state_.readOnlyFiles;
        return {!f[0].empty(), !f[1].empty(), !f[2].empty(), !f[3].empty()};
    }
    /// The save dialog's OK: applies the shown record of each checked kind, then writes the checked kinds.
    /// False after the error box when nothing could be written (every file is then as it was).
    bool save(const LoadedKinds& checked);
    /// True when the window may close (no unsaved changes, or the user accepted losing them). Edits that were
    /// not applied are settled first (settleEdit).
    bool closeQuery();

    const DataSetState& state() const { return state_; }
    const Tables& tables() const { return tables_; }
    /// "Quill's TQ2 Data Editor version 3.20b5 - " followed by DataFolder.
    std::string windowCaption() const;

    // The pages.
    Page currentPage() const { return current_; }
    void setCurrentPage(Page page) { current_ = page; }
    MenuState menus() const { return menuState(current_, state_.loadedKinds, state_.open()); }
    ControlSetup controlSetup() const { return recordPageSetup(state_.DataSetFormat); }
    const RecordList& list(Page page) const;
    PageState& page(Page page);
    /// "Players: " n, "Teams: " n, "Managers: " n, "Histories: " n, as last refreshed (a record shown, a
    /// load, a list-by); "Pick from list:" before the first load.
    std::string groupCaption(Page page) const;
    /// Selects an entry of a page's list and shows its record.
    void selectEntry(Page page, int position);
    /// Selects the entry of a record in its page's list and shows it; false when the list does not show it
    /// (a Find narrowed it).
    bool showRecord(Page page, int record);
    /// The record number shown on a page, 0 for none.
    int shownRecord(Page page) const { return list(page).selectedRecord(); }

    /// The Apply command: applies the current page and marks the data set as changed (a read-only kind is
    /// refused with a message, and nothing is marked).
    void apply();
    /// The apply operation of a page without marking; true when it stored the record.
    bool applyPage(Page page);
    /// The page's controls (the language variants and season lines included) differ from the record on
    /// show as it is stored.
    bool pageEdited(Page page);
    /// A page's list receives the focus: with AutoApply the shown record is applied first. False when that
    /// apply was refused: the list is then to keep its selection on the record, so the edit is not lost.
    bool listFocused(Page page);
    /// To be called before an edit of the page that was not applied would be dropped (another entry selected,
    /// another page shown; open and closeQuery call it themselves). With Settings::AskBeforeDropping and the
    /// page edited it asks whether to apply the edit: Yes applies it, No drops it (the page shows the record
    /// as stored). False when the apply was refused: the page keeps the edit, to be mended.
    bool settleEdit(Page page);
    /// Whether settleEdit(page) would ask now.
    bool settleAsks(Page page);
    /// Why the page's kind cannot be `doing` ("changed", "saved"): its files were left read-only by the open.
    /// Empty when it can.
    std::string readOnlyRefusal(Page page, const std::string& doing) const;

    /// Tools > "Check data set": what the game or the editor would trip over in the loaded tables.
    std::vector<Finding> checkDataSet() const;

    // Teams page language choosers (TeamShortNameList, TeamLongNameList, DescriptionList, GenderList).
    bool teamLanguageListOpened(std::string_view chooser);
    void teamLanguageChosen(std::string_view chooser, int item);
    const TeamLanguageBuffers& teamLanguageBuffers() const { return teamBuffers_; }

    // Histories page season lines.
    SeasonLines& seasonLines() { return seasonLines_; }
    /// A click on a line: selects it and fills the four season edits.
    void selectSeasonLine(int line);

    // ---- Editing commands
    // ---------------------------------------------------------------------------------- Each acts on the
    // page it is given and does nothing on the start page or while no data set is open.

    /// What the last commands ask of the window; emptied by the call.
    WindowRequest takeWindowRequest() { return std::exchange(request_, {}); }

    // Insert, Delete, Clear (RecordCommands.cpp).
    /// The Insert command. Refused with a message, nothing changed, when the table is full or no unique ID is
    /// free.
    void insertRecord(Page page);
    /// The Delete command (asks first when Confirm Delete is checked).
    void deleteRecord(Page page);
    /// The Clear command: empties the page's controls; no record changes.
    void clearPage(Page page);

    // Find and Reset (SearchCommands.cpp).
    /// The Find command: asks for the text.
    void find(Page page) { search(page, ""); }
    /// PlayerSearch, TeamSearch, ManagerSearch, HistorySearch: lists the records whose search key holds the
    /// text (asked for when empty), always over the whole table. False when nothing was searched.
    bool search(Page page, const std::string& text);
    /// The Reset command (nothing while the page's list has no selected entry).
    void reset(Page page);
    /// PlayerReset, TeamReset, ManagerReset, HistoryReset: lists every record and forgets the search text.
    void resetList(Page page);
    /// The page's last search text (upper-cased 1252 bytes); empty after a Reset.
    const std::string& lastSearchText(Page page) const;

    // Change-all (ChangeAllCommand.cpp).
    /// A field label's click: gives the attribute named `caption` the same value in every listed record.
    void changeAll(Page page, const std::string& caption);
    /// Edit > ChangeAll: the information box that explains the feature.
    void changeAllInfo();

    // Copy and paste (CopyPaste.cpp).
    void copy(Page page);
    void paste(Page page);
    const CopyBuffers& copyBuffers() const { return buffers_; }

    // Season lines of the Histories page (SeasonLineCommands.cpp).
    /// "&5.Ins before" (after = false) and "&6.Ins after".
    void insertSeasonLine(bool after);
    /// "&7.Del".
    void deleteSeasonLine();
    /// "&8.Apply": the four season edits into the selected line, after their checks.
    void applySeasonLine();
    /// "&6.History" on the Players page: shows the shown player's history, or offers to add one.
    void openPlayerHistory();

    // The player creation wizard (PlayerCreation.cpp).
    /// Whether the wizard may open: player data is loaded.
    bool wizardAvailable() const { return state_.open() && state_.loadedKinds.players; }
    /// "&Create new player": true when a player was added (the dialog closes); false after a message.
    /// pcwizard.def is the first of `typeFiles` that exists.
    bool createPlayer(const WizardChoices& choices, const std::vector<std::filesystem::path>& typeFiles);
    /// The random source of the wizard's draws (tests give a seeded or scripted one).
    void setRandom(std::unique_ptr<platform::Random> random) { random_ = std::move(random); }

    // The team picker and the list-by commands (ListByCommands.cpp).
    /// A nation or club button of a record page (PlayerNationButton, ManagerClubButton, HistoryTeamButton,
    /// ...): the picker's choice into the button's edit.
    void pickTeam(std::string_view button, TeamPickerDialog& picker);
    /// Which items of the page's pop-up menu are enabled as it opens.
    ListByMenu listByMenu(Page page) const;
    /// An item of a page's pop-up menu.
    void listBy(Page page, ListByCommand command, TeamPickerDialog& picker);

  private:
    static std::size_t indexOf(Page page);
    bool loaded(Page page) const;
    void install(LoadedData& data);
    void rebuildList(Page page);
    void show(Page page);
    void installReplacements();
    /// The list text of record n of the page's table (1252 bytes).
    std::string listTextOf(Page page, int n) const;
    /// Lists the page's records that `keep` accepts, in record order, then selects and shows the first entry;
    /// the progress bar follows the records when `progress` is set. The counter caption follows the list
    /// when `caption` is set (else only through a shown record).
    void listRecords(Page page, const std::function<bool(int)>& keep, bool progress, bool caption);
    void refreshCaption(Page page);
    int tableCount(Page page) const;
    bool tableFull(Page page);
    /// Appends a record (PlayerAdd, TeamAdd, ManagerAdd, HistoryAdd) listed as `text` and shows it; false
    /// after the message when the table is full or no unique ID is free.
    bool appendRecord(Page page, const std::string& text);
    /// The refusal of an append, or "" when one can go ahead.
    std::string appendRefusal(Page page);
    void markChanged() { state_.DataSaved = false; }
    /// Shows the refusal of a change to the page's kind when it is read-only; true then.
    bool refusedReadOnly(Page page);
    /// settleEdit for every loaded page, the first refusal bringing its page to the front.
    bool settleEdits();
    void busy(bool on) const {
        if (busy_) busy_(on);
    }

    platform::MessageService& messages_;
    platform::Progress& progress_;
    std::function<void(bool)> busy_;
    std::filesystem::path settingsFile_ = kSettingsFileName;
    Settings settings_;
    int selectedPath_ = -1;
    DataSetState state_;
    Tables tables_;
    /// Where a load reads to before it replaces the tables; kept so that loads reuse its memory.
    std::unique_ptr<LoadedData> loadBuffer_;
    Page current_ = Page::Start;
    std::array<RecordList, 4> lists_;
    std::array<PageState, 4> pages_;
    TeamLanguageBuffers teamBuffers_;
    SeasonLines seasonLines_;
    std::array<std::string, 4> captions_{
        "Pick from list:", "Pick from list:", "Pick from list:", "Pick from list:"};
    std::array<std::string, 4> lastSearch_;
    /// The copy buffers live for the whole run, whatever data set is open.
    CopyBuffers buffers_;
    std::unique_ptr<platform::Random> random_ = std::make_unique<platform::Random>();
    WindowRequest request_;
    /// The backups of this run: each data file is kept once, before the first save replaces it.
    gamedata::BackupCopy backups_;
    /// The open data set's files as they were read: a save refuses to overwrite another program's change.
    gamedata::FileStamps stamps_;
};

} // namespace dbeditor
