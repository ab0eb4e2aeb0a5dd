#pragma once
// "WC Qualifications Tables": the nine groups in a 3 x 3 grid, six number columns per team.
#include "patcher/core/WcQualification.h"
#include "patcher/ui/Session.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace patcher {

class WcQualificationWindow : public QWidget {
    Q_OBJECT
  public:
    WcQualificationWindow(Session& session, QWidget* menu);
    void open();
    /// "Done": stores every box and closes; a box that is not a number keeps the form open.
    void done();
    /// A box holds something else than ExeData.
    bool hasUnstoredEdits() const;
    /// Before edits would be dropped: asks whether to store them. False when the command is to stop.
    bool settleEdits();
    /// The boxes from ExeData again.
    void reload();
    QLineEdit* box(WcColumn column, int team) const { return boxes_[static_cast<int>(column)][team]; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    WcBoxes boxTexts() const;
    bool store();

    Session& session_;
    QWidget* menu_;
    std::array<std::array<QLineEdit*, kWcTeams>, kWcColumns> boxes_{};
    QPushButton* Command1_ = nullptr;
};

} // namespace patcher
