#pragma once
#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace dbeditor {

/// A drop-down that tells before its list opens (the language lists store their edit's text then).
class DropDownCombo final : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void showPopup() override {
        emit dropDown();
        QComboBox::showPopup();
    }

  signals:
    void dropDown();

  protected:
    // Choosing with the keys on the closed list stores the edit's text too, as opening it would: else a text
    // typed before choosing another language with the arrow keys would be lost.
    void keyPressEvent(QKeyEvent* event) override {
        if (!view()->isVisible() &&
            (event->matches(QKeySequence::MoveToNextLine) ||
             event->matches(QKeySequence::MoveToPreviousLine) || event->key() == Qt::Key_PageUp ||
             event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Home ||
             event->key() == Qt::Key_End || (!event->text().isEmpty() && event->text().at(0).isPrint())))
            emit dropDown();
        QComboBox::keyPressEvent(event);
    }
};

} // namespace dbeditor
