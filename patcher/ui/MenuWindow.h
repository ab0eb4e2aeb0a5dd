#pragma once
// The main menu. It holds ExeData for the whole run and opens the editing forms beside itself.
#include "patcher/ui/Session.h"

#include <QWidget>

#include <string>
#include <vector>

class QAction;

namespace patcher {

class AboutDialog;
class ClickLabel;
class CompetitionsWindow;
class MiscellaneousWindow;
class SeasonPatchesWindow;
class SaveOrLoadWindow;
class WcQualificationWindow;

class MenuWindow : public QWidget {
    Q_OBJECT
  public:
    MenuWindow(const GameLocation& game, const ExeData& data, platform::MessageService& messages,
               RunBackups& backups, QWidget* parent = nullptr);
    ~MenuWindow() override;

    Session& session() { return session_; }
    CompetitionsWindow* competitions() const { return competitionfrm_; }
    SaveOrLoadWindow* saveOrLoad() const { return savegamefrm_; }
    WcQualificationWindow* worldCup() const { return wcqualfrm_; }
    SeasonPatchesWindow* patches() const { return patchfrm_; }
    MiscellaneousWindow* misc() const { return miscfrm_; }
    AboutDialog* about() const { return aboutfrm_; }
    /// Options > "Keep .bak copies of original files".
    QAction* backupsMenu() const { return backupsMenu_; }

    /// What Exit would drop: edits not applied or stored on open forms, clubs moved and not saved, ExeData
    /// changed since it was loaded or last saved to tq2e16.exe. One line each; empty when nothing.
    std::vector<std::string> unsavedWork() const;
    /// "Exit": asks first when unsavedWork() is not empty; true when the program may end.
    bool mayExit();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    void connectUi();
    /// ExeData changed under the open forms (an import, a patch): they show the new values.
    void reloadOpenForms();

    Session session_;
    RunBackups& backups_;
    QAction* backupsMenu_ = nullptr;
    CompetitionsWindow* competitionfrm_;
    SaveOrLoadWindow* savegamefrm_;
    WcQualificationWindow* wcqualfrm_;
    SeasonPatchesWindow* patchfrm_;
    MiscellaneousWindow* miscfrm_;
    AboutDialog* aboutfrm_;
    ClickLabel* Label3_ = nullptr;
    ClickLabel* Label4_ = nullptr;
    ClickLabel* Label5_ = nullptr;
    ClickLabel* Label6_ = nullptr;
    ClickLabel* Label7_ = nullptr;
    ClickLabel* Label8_ = nullptr;
    ClickLabel* Label9_ = nullptr;
};

} // namespace patcher
