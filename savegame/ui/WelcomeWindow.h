#pragma once
// "Welcome to TQX": the black window shown once over the main window at start; a click anywhere on it, or
// a key, closes it.
#include <QDialog>

namespace savegame {

class WelcomeWindow final : public QDialog {
    Q_OBJECT
  public:
    explicit WelcomeWindow(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace savegame
