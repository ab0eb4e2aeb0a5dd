#include "ProgressPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace dbeditor {

ProgressPanel::ProgressPanel(QWidget* parent) : QFrame(parent) {
    setObjectName("ProgressGroup");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    label_ = new QLabel(this);
    label_->setObjectName("ProgressLabel");
    label_->setMinimumWidth(240);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar");
    bar_->setAccessibleName(tr("Progress"));
    bar_->setRange(0, 100);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(label_);
    layout->addWidget(bar_, 1);
    hide();
}

// The work runs on this thread: paint now, or the panel would only show its last state. The panel is painted
// at most every few frames (QProgressBar repaints itself on every new value): painting at every percent would
// cost more than the load itself.
void ProgressPanel::setLabel(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    paintNowAndThen();
}

void ProgressPanel::setValue(int percent) {
    value_ = percent;
    paintNowAndThen();
}

void ProgressPanel::paintNowAndThen() {
    if (sincePaint_.isValid() && sincePaint_.elapsed() < kPaintIntervalMs && value_ < 100) return;
    bar_->setValue(value_);
    repaint();
    sincePaint_.start();
}

void ProgressPanel::showEvent(QShowEvent* event) {
    QFrame::showEvent(event);
    sincePaint_.invalidate();
}

} // namespace dbeditor
