#pragma once
// The patcher's own about box.
#include <QWidget>

class QPushButton;

namespace patcher {

class AboutDialog : public QWidget {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* menu);
    void open();

  private:
    QWidget* menu_;
    QPushButton* ok_;
};

} // namespace patcher
