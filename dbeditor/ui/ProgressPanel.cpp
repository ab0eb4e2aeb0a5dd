#include "ProgressPanel.h"

#include <QApplication>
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
    bar_->setRange(0, 100);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->addWidget(label_);
    layout->addWidget(bar_, 1);
    hide();
}

// The work runs on this thread: repaint now, or the panel would only show its last state.
void ProgressPanel::setLabel(const std::string& text) {
    label_->setText(QString::fromStdString(text));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ProgressPanel::setValue(int percent) {
    if (bar_->value() == percent) return;
    bar_->setValue(percent);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace dbeditor
