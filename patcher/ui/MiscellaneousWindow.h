#pragma once
// "Miscellaneous": the game's about-box texts and the European cup winners, edited in ExeData.
#include "patcher/ui/Session.h"

#include <QWidget>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace patcher {

class MiscellaneousWindow : public QWidget {
    Q_OBJECT
  public:
    MiscellaneousWindow(Session& session, QWidget* menu);
    void open();
    /// "Done": stores the boxes and closes; a text the game cannot hold keeps the form open.
    void done();
    /// A box holds something else than ExeData.
    bool hasUnstoredEdits() const;
    /// Before edits would be dropped: asks whether to store them. False when the command is to stop.
    bool settleEdits();
    /// The boxes from ExeData again.
    void reload();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildUi();
    void limitAboutText();
    bool store();

    Session& session_;
    QWidget* menu_;
    std::array<QLabel*, 6> captions_{};
    std::array<QLineEdit*, 6> lines_{}; ///< by kMiscBoxes position; Text1 (the about text) is text1_
    QPlainTextEdit* text1_ = nullptr;
    // The about text as read and as the box first showed it: the box cannot show every byte as it is (a lone
    // CR, a no-break space), so an unedited box gives back the bytes that were read.
    std::string aboutRead_;
    QString aboutShown_;
    QPushButton* Command1_ = nullptr;
};

} // namespace patcher
