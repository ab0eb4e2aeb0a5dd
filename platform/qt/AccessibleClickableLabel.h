#pragma once
#include <QAccessibleWidget>

namespace platform {

class ClickableLabel;

/// A caption that is a command of its own (a menu made of labels) as a button: named by its text, pressed
/// by the tool's press action like a click.
class AccessibleClickableLabel final : public QAccessibleWidget {
  public:
    explicit AccessibleClickableLabel(ClickableLabel* label);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

  private:
    ClickableLabel* label() const;
};

} // namespace platform
