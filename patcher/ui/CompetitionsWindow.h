#pragma once
// "Competitions": the names of one league at a time, and the game's name and version.
#include "patcher/core/Competitions.h"
#include "patcher/ui/Session.h"

#include <QWidget>

#include <map>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace patcher {

class LeagueStructureWindow;

class CompetitionsWindow : public QWidget {
    Q_OBJECT
  public:
    CompetitionsWindow(Session& session, QWidget* menu);
    void open();
    /// "Apply changes": false when a box holds a character the game cannot store (nothing is stored then).
    bool applyChanges();
    /// A box holds something else than the league's value in ExeData.
    bool hasUnappliedEdits() const;
    /// Before edits would be dropped: asks whether to apply them. False when the command is to stop (the
    /// edits could not be applied).
    bool settleEdits();
    /// The boxes from ExeData again, on the league shown.
    void reload();
    LeagueStructureWindow* leagueStructure() const { return leaguestr_; }
    const Competitions& state() const { return state_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    void done();
    void page(bool forward);
    void connectUi();
    void showLeague();
    void openLeagueStructure();

    Session& session_;
    QWidget* menu_;
    Competitions state_;
    LeagueStructureWindow* leaguestr_;
    struct BoxWidgets {
        QLabel* label;
        QLineEdit* edit;
        QFormLayout* form;
        QString caption; ///< names the box in messages
    };
    std::map<std::string, BoxWidgets, std::less<>> boxes_;
    QPushButton* Command6_ = nullptr;
    QPushButton* Command4_ = nullptr;
    QPushButton* Command5_ = nullptr;
    QPushButton* Command3_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace patcher
