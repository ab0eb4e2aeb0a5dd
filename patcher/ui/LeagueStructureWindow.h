#pragma once
// "League Structure": the clubs of one league's divisions in four columns, moved up and down and saved
// into tmdata.db1. The labels are refreshed after every change.
#include "patcher/core/LeagueStructure.h"
#include "patcher/ui/Session.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace patcher {

class ClickLabel;

class LeagueStructureWindow : public QWidget {
    Q_OBJECT
  public:
    LeagueStructureWindow(Session& session, QWidget* competitions);

    /// Reads the league's clubs afresh and shows the form beside `anchor`; throws gamedata::DataError when
    /// tmdata.db1 cannot be shown.
    void open(const LeagueDivisions& league, QWidget* anchor);
    void send(int from, int to);
    /// "Save it!": false when the file could not take the codes (the user was told why).
    bool saveIt();
    /// Before moves would be dropped: asks whether to save them. False when the command is to stop (the
    /// save failed).
    bool settleMoves();
    const LeagueStructure& state() const { return state_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    void connectUi();
    void refresh();
    /// Arrow keys in a column: up and down within it, left and right to the neighbouring column.
    void moveSelection(int division, int key);
    void reportOverfullDivisions();

    Session& session_;
    QWidget* competitions_;
    LeagueStructure state_;
    std::array<std::array<ClickLabel*, kDivisionRows>, kDivisions> labels_{};
    std::array<QLabel*, kDivisions> headers_{};
    std::array<QWidget*, kDivisions> columns_{};
    LeagueDivisions league_{};
    QPushButton* Command3_ = nullptr;
    QPushButton* Command2_ = nullptr;
    QPushButton* Command5_ = nullptr;
    QPushButton* Command6_ = nullptr;
    QPushButton* Command7_ = nullptr;
    QPushButton* Command8_ = nullptr;
    QPushButton* Command4_ = nullptr;
    QPushButton* Command1_ = nullptr;
};

} // namespace patcher
