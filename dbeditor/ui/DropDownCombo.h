#pragma once
#include <QComboBox>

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
};

} // namespace dbeditor
