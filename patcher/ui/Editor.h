#pragma once
// The main menu. It holds ExeData for the whole run and opens the editing forms beside itself.
#include "patcher/ui/Session.h"

#include <QWidget>

#include <string>
#include <vector>

class QAction;

namespace patcher {

class Aboutfrm;
class ClickLabel;
class Competitionfrm;
class Miscfrm;
class Patchfrm;
class Savegamefrm;
class Wcqualfrm;

class Editor : public QWidget {
    Q_OBJECT
  public:
    Editor(const GameLocation& game, const ExeData& data, platform::MessageService& messages,
           RunBackups& backups, QWidget* parent = nullptr);
    ~Editor() override;

    Session& session() { return session_; }
    Competitionfrm* competitions() const { return competitionfrm_; }
    Savegamefrm* saveOrLoad() const { return savegamefrm_; }
    Wcqualfrm* worldCup() const { return wcqualfrm_; }
    Patchfrm* patches() const { return patchfrm_; }
    Miscfrm* misc() const { return miscfrm_; }
    Aboutfrm* about() const { return aboutfrm_; }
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
    Competitionfrm* competitionfrm_;
    Savegamefrm* savegamefrm_;
    Wcqualfrm* wcqualfrm_;
    Patchfrm* patchfrm_;
    Miscfrm* miscfrm_;
    Aboutfrm* aboutfrm_;
    ClickLabel* Label3_ = nullptr;
    ClickLabel* Label4_ = nullptr;
    ClickLabel* Label5_ = nullptr;
    ClickLabel* Label6_ = nullptr;
    ClickLabel* Label7_ = nullptr;
    ClickLabel* Label8_ = nullptr;
    ClickLabel* Label9_ = nullptr;
};

} // namespace patcher
