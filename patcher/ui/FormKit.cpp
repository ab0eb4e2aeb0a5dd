#include "patcher/ui/FormKit.h"

#include "patcher/ui/ClickLabel.h"

#include "gamedata/Cp1252.h"
#include "platform/MessageService.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QValidator>
#include <QWidget>

namespace patcher {

QString fromGame(std::string_view bytes) {
    return QString::fromStdString(gamedata::cp1252ToUtf8(bytes));
}

std::optional<std::string> toGame(const QString& text, const QString& caption,
                                  platform::MessageService& messages) {
    auto bytes = gamedata::utf8ToCp1252(text.toStdString());
    if (!bytes) {
        QString name = caption.trimmed();
        if (name.endsWith(':')) name.chop(1);
        messages.error("\"" + name.toStdString() + "\" holds a character that the game's texts cannot hold.");
    }
    return bytes;
}

namespace {
class TypedLength final : public QValidator {
  public:
    TypedLength(int max, QObject* parent) : QValidator(parent), max_(max) {}
    State validate(QString& input, int&) const override {
        return input.size() <= max_ ? Acceptable : Invalid;
    }

  private:
    int max_;
};
} // namespace

void limitTyping(QLineEdit* box, int max) {
    box->setValidator(new TypedLength(max, box));
}

QLabel* titleLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.6);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ClickLabel* menuLabel(const char* objectName, const QString& caption, QWidget* parent) {
    auto* label = new ClickLabel(caption, parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.25);
    label->setFont(font);
    label->setStyleSheet(
        "QLabel { color: #1a4d8f; padding: 3px 12px; }"
        "QLabel:hover, QLabel:focus { color: white; background: #1a4d8f; border-radius: 3px; }");
    return label;
}

void showBeside(QWidget* form, QWidget* anchor) {
    if (!form->isVisible() && anchor) {
        form->adjustSize();
        QPoint at = anchor->frameGeometry().topRight() + QPoint(8, 0);
        if (const QScreen* screen = anchor->screen()) {
            const QRect area = screen->availableGeometry();
            if (at.x() + form->width() > area.right())
                at.setX(std::max(area.left(), area.right() - form->width()));
            if (at.y() + form->height() > area.bottom())
                at.setY(std::max(area.top(), area.bottom() - form->height()));
        }
        form->move(at);
    }
    form->show();
    form->raise();
    form->activateWindow();
}

void closeTo(QWidget* form, QWidget* back) {
    form->hide();
    if (back) {
        back->raise();
        back->activateWindow();
    }
}

} // namespace patcher
