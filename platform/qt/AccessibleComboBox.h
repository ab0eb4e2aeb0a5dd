#pragma once
#include <QAccessibleWidget>

class QComboBox;

namespace platform {

/// A drop-down as assistive tools meet it, named for what it chooses: its accessible name, else the label
/// it is the buddy of, else its group's title. Qt's own interface names a drop-down on Linux by its current
/// item, so a reader heard "UK Short Nm" where the user needs "Short Name language"; the current item stays
/// the value.
class AccessibleComboBox final : public QAccessibleWidget {
  public:
    explicit AccessibleComboBox(QComboBox* combo);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

  private:
    QComboBox* comboBox() const;
};

} // namespace platform
