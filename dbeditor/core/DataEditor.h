#pragma once
// The database editor's state and commands, for the window to drive.
//
// Wiring, in short:
// - Create one DataEditor with the program's MessageService and the progress panel's Progress; pass a busy
//   handler (setBusyHandler) that shows the progress panel and the hourglass while a load or save runs.
// - Start-up: startUp() reads tq2ed.dat; fill PathList from settings().paths and select selectedPath().
// - Open: open(loadDialog) with the PathList selection made through selectPath(); the LoadDialog interface
//   shows TReadForm. After Loaded, apply controlSetup() and menus(), fill the four list views from list(page)
//   and every page's widgets from page(page) (and the season view from seasonLines()).
// - Every record page's widgets mirror page(p): copy the widgets into it before apply(), teamLanguage*() or
//   save(), and copy it back into the widgets after any call (texts are UTF-8; list-only drop-downs hold
//   their item position). A list view is a model over list(p); when the user selects an entry call
//   selectEntry(p, position). RecordList::revision() tells whether a list changed.
// - Save: show TWriteForm with saveDialogKinds() enabled (all checked), then save(checkedBoxes).
// - Close: the window closes only when closeQuery() is true.
// - Page changes: setCurrentPage(p), then apply menus(). The list of a page receiving the focus calls
//   listFocused(p) (AutoApply).
#include "dbeditor/core/ControlSetup.h"
#include "dbeditor/core/DataSetState.h"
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
#include "platform/MessageService.h"
#include "platform/Progress.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace dbeditor {

struct LoadedData;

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
    /// The save dialog's OK: applies the shown record of each checked kind, then writes the checked kinds.
    /// False after the error box when nothing could be written (every file is then as it was).
    bool save(const LoadedKinds& checked);
    /// True when the window may close (no unsaved changes, or the user accepted losing them).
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
    /// "Players: " n, "Teams: " n, "Managers: " n, "Histories: " n.
    std::string groupCaption(Page page) const;
    /// Selects an entry of a page's list and shows its record.
    void selectEntry(Page page, int position);
    /// The record number shown on a page, 0 for none.
    int shownRecord(Page page) const { return list(page).selectedRecord(); }

    /// The Apply command: applies the current page and marks the data set as changed.
    void apply();
    /// The apply operation of a page without marking; true when it stored the record.
    bool applyPage(Page page);
    /// The page's controls (the language variants and season lines included) differ from the record on
    /// show as it is stored.
    bool pageEdited(Page page);
    /// A page's list receives the focus: with AutoApply the shown record is applied first. False when that
    /// apply was refused: the list is then to keep its selection on the record, so the edit is not lost.
    bool listFocused(Page page);

    // Teams page language choosers (TeamShortNameList, TeamLongNameList, DescriptionList, GenderList).
    bool teamLanguageListOpened(std::string_view chooser);
    void teamLanguageChosen(std::string_view chooser, int item);
    const TeamLanguageBuffers& teamLanguageBuffers() const { return teamBuffers_; }

    // Histories page season lines.
    SeasonLines& seasonLines() { return seasonLines_; }
    /// A click on a line: selects it and fills the four season edits.
    void selectSeasonLine(int line);

  private:
    static std::size_t indexOf(Page page);
    bool loaded(Page page) const;
    void install(LoadedData& data);
    void rebuildList(Page page);
    void show(Page page);
    void installReplacements();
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
};

} // namespace dbeditor
