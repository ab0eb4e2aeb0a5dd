#pragma once
// The patcher's menus are clickable captions.
#include "platform/qt/ClickableLabel.h"

namespace patcher {

class ClickLabel : public platform::ClickableLabel {
    Q_OBJECT
  public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr)
        : platform::ClickableLabel(text, parent) {
        setCursor(Qt::PointingHandCursor);
        setKeyboardActivation(true); // every caption of the patcher is a command
    }
};

/// A clickable menu caption with the look of a link that lights up under the mouse.
ClickLabel* menuLabel(const char* objectName, const QString& caption, QWidget* parent);

} // namespace patcher
