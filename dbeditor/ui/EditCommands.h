#pragma once
#include "dbeditor/core/ListBy.h"
#include "dbeditor/core/Page.h"

#include <QObject>

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

class QMenu;

namespace dbeditor {

class DataEditor;
class DatabaseEditorWindow;
class TeamPickerWindow;
class PlayerWizardDialog;
struct WindowRequest;

/// The editing commands of the main window wired to the core: the Edit menu and the buttons under the pages
/// (insert, delete, clear, find, reset, copy, paste, change-all), the field labels' change-all, the nation
/// and club buttons with the team picker, the season-line buttons, the lists' pop-up menus and the wizard.
/// Every command copies the pages' widgets into the core, runs, shows the core's pages again and then does
/// what the core asks of the window (a page to show, a control to focus).
class EditCommands final : public QObject {
  public:
    explicit EditCommands(DatabaseEditorWindow& form);

    TeamPickerWindow* teamForm() const { return teamForm_; }
    PlayerWizardDialog* wizard() const { return wizard_; }
    /// A page's list pop-up menu (PlayerListPopup, ...).
    QMenu* popup(Page page) const;

    // Commands on the current page.
    void insert();
    void remove();
    void clear();
    void find();
    void reset();
    void copy();
    void paste();
    void changeAllInfo();
    /// Window > "&List by...": the current page's pop-up near the top of its list.
    void listBy();
    /// Tools > "&Player Creation Wizard".
    void openWizard();

    /// Where pcwizard.def is looked for, in order: the current folder, the program's folder, and the data
    /// folder of an installed program (share/tactora-tools beside bin/).
    static std::vector<std::filesystem::path> typeFolders();

  private:
    void connectMenus();
    void connectPage(Page page);
    void buildPopup(Page page);
    void createPlayer();
    /// Runs a command of the core between copying the pages in and showing them again.
    void run(const std::function<void()>& command);
    void follow(const WindowRequest& request);
    Page current() const;

    DatabaseEditorWindow& form_;
    DataEditor& editor_;
    TeamPickerWindow* teamForm_;
    PlayerWizardDialog* wizard_;
    std::array<QMenu*, 4> popups_{};
};

} // namespace dbeditor
