#pragma once
#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QFrame>

class QLabel;
class QProgressBar;

namespace dbeditor {

/// `ProgressGroup`: shown over the bottom edge of the main window while a load, save or search runs.
class ProgressPanel final : public QFrame, public platform::Progress {
    Q_OBJECT
  public:
    explicit ProgressPanel(QWidget* parent = nullptr);
    void setLabel(const std::string& text) override;
    void setValue(int percent) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void paintNowAndThen();

    static constexpr qint64 kPaintIntervalMs = 40;
    QLabel* label_;
    QProgressBar* bar_;
    QElapsedTimer sincePaint_;
    int value_ = 0;
};

} // namespace dbeditor
