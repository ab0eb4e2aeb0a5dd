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

class Leaguestr : public QWidget {
    Q_OBJECT
  public:
    Leaguestr(Session& session, QWidget* competitions);

    /// Reads the league's clubs afresh and shows the form beside `anchor`; throws gamedata::DataError when
    /// tmdata.db1 cannot be shown.
    void open(const LeagueDivisions& league, QWidget* anchor);
    void send(int from, int to);
    void saveIt();
    const LeagueStructure& state() const { return state_; }

  private:
    void buildUi();
    void connectUi();
    void refresh();

    Session& session_;
    QWidget* competitions_;
    LeagueStructure state_;
    std::array<std::array<ClickLabel*, kDivisionRows>, kDivisions> labels_{};
    std::array<QLabel*, kDivisions> headers_{};
    std::array<QWidget*, kDivisions> columns_{};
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
