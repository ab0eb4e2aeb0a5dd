#pragma once
#include <QObject>

class QWidget;

namespace platform {

/// Watches every widget of the application as it is first shown: names item views after their labels and,
/// when asked, puts the widget's id in front of its accessible description.
class AccessibilityFilter final : public QObject {
    Q_OBJECT
  public:
    explicit AccessibilityFilter(QObject* parent = nullptr) : QObject(parent) {}
    void setIds(bool on) { ids_ = on; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void firstShow(QWidget* w);
    void describe(QWidget* w);

    bool ids_ = false;
};

} // namespace platform
