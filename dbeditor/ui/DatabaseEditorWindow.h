#pragma once
#include "dbeditor/core/Page.h"
#include "dbeditor/core/Settings.h"

#include <QMainWindow>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QTabWidget;

namespace platform {
class MessageService;
}

namespace dbeditor {

class DataEditor;
class EditCommands;
class LoadDialog;
class ProgressPanel;
class RecordListModel;
class StartPage;
class TablePage;
class AddFolderDialog;
class CheckDataSetDialog;
class PreferencesDialog;
class LoadKindsDialog;
class SaveKindsDialog;
struct ControlSetup;
struct Finding;

/// The main window: the page control `MainFrame` with the start page and the four table pages, the five
/// buttons under it, the progress panel and the main menu. The data set and every command live in the
/// core's DataEditor, which the window owns; each record page mirrors the core's state of that page.
class DatabaseEditorWindow final : public QMainWindow {
    Q_OBJECT
  public:
    /// `settingsFile` is read at the first show (tq2ed.dat in the current directory for the program).
    explicit DatabaseEditorWindow(platform::MessageService& messages,
                                  std::filesystem::path settingsFile = kSettingsFileName,
                                  QWidget* parent = nullptr);
    ~DatabaseEditorWindow() override;

    DataEditor& editor() const { return *editor_; }
    QTabWidget* mainFrame() const { return mainFrame_; }
    StartPage* startPage() const { return startPage_; }
    TablePage* page(Page p) const { return pages_.at(slot(p)); }
    RecordListModel* listModel(Page p) const { return models_.at(slot(p)); }
    ProgressPanel* progress() const { return progress_; }
    LoadKindsDialog* readForm() const { return readForm_; }
    SaveKindsDialog* writeForm() const { return writeForm_; }
    PreferencesDialog* preferencesForm() const { return preferencesForm_; }
    AddFolderDialog* addPathForm() const { return addPathForm_; }
    CheckDataSetDialog* checkForm() const { return checkForm_; }
    /// The editing commands, their pop-up menus, the team picker and the wizard.
    EditCommands* commands() const { return commands_; }
    QAction* action(const char* objectName) const;

    /// The start-up of the first show: settings read, path list filled, nothing loaded.
    void startUp();
    /// Opens `folder` with `dialog` standing for the load dialog.
    void openFolder(const std::string& folder, LoadDialog& dialog);

    // Commands of the menus and buttons.
    void openCommand();
    void saveCommand();
    void applyCommand();
    void preferencesCommand();
    /// Tools > "Check data set": the findings listed; a chosen one's record is shown, its field focused.
    void checkCommand();
    void showFinding(const Finding& finding);

    /// The table page shown, or nothing on the start page.
    TablePage* currentTablePage() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    friend class EditCommands; // runs its commands between readPage and showPage
    static std::size_t slot(Page p) { return static_cast<std::size_t>(p) - 1; }
    QWidget* buildButtons();
    void buildMenus();
    void connectForm();
    void connectPage(TablePage* page);
    void mainFrameChange();
    /// After an open: the new data set shown, or the pages as the settling of their edits left them.
    void afterOpen(bool loaded);
    void afterLoad();
    /// DataEditor::settleEdit with the page's widgets read first (the widgets are not written back).
    bool settleEdit(Page p);
    void applyControlSetup(const ControlSetup& setup);
    void fillPathList();
    /// The widgets of a page into the core's state of that page, and back.
    void readPage(Page p);
    void showPage(Page p);
    void updateTitle();
    void refreshLists();
    void selectEntry(Page p, int row);
    void focusFirstControl(TablePage* page);
    void switchTo(QWidget* page);
    void selectSubPage(int sub);
    void setBusy(bool on);

    std::filesystem::path settingsFile_;
    platform::MessageService& messages_;
    ProgressPanel* progress_ = nullptr;
    std::unique_ptr<DataEditor> editor_;
    QTabWidget* mainFrame_ = nullptr;
    StartPage* startPage_ = nullptr;
    std::array<TablePage*, 4> pages_{};
    std::array<RecordListModel*, 4> models_{};
    QWidget* buttonRow_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* toolsMenu_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    LoadKindsDialog* readForm_ = nullptr;
    SaveKindsDialog* writeForm_ = nullptr;
    PreferencesDialog* preferencesForm_ = nullptr;
    AddFolderDialog* addPathForm_ = nullptr;
    CheckDataSetDialog* checkForm_ = nullptr;
    EditCommands* commands_ = nullptr;
    bool started_ = false;
    bool holdSelection_ = false; ///< a refused AutoApply keeps the list on its record
    bool syncing_ = false; // the window is showing the core's state: selection changes are not the user's
    bool quietPageChange_ = false; ///< the page changes with a load: no edit is settled
    bool settling_ = false;        ///< a question about an edit that was not applied is open
};

} // namespace dbeditor
