#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

/// A message belongs to the window that raised it (the active form of the program, else the service's
/// window): it stands over that window, the focus goes back there when it closes, and closing it never counts
/// as closing the program's last window (with the main window hidden behind an editor, Qt would otherwise
/// quit when an unowned box closes).
QWidget* owner(QWidget* parent) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    QWidget* active = QApplication::activeWindow();
    // A form the program's window opened (a sub-form, a dialog) raised it when it is the active window.
    // (isAncestorOf stops at window borders, which is just what is to be crossed here.)
    for (QWidget* w = active; w; w = w->parentWidget())
        if (!parent || w == parent) return active;
    return parent ? parent : active;
}

/// A message box as QMessageBox's own functions show it, but wide enough that a window manager's title bar
/// (bold, beside its buttons) shows the whole title even over a one-line text.
int show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok) {
    QMessageBox box(icon, title, text, buttons, owner(parent));
    box.setAttribute(Qt::WA_QuitOnClose, false);
    QFont titleFont = box.font();
    titleFont.setBold(true);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(QFontMetrics(titleFont).horizontalAdvance(title) + 120, 0,
                                      QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}
} // namespace

void QtMessageService::error(const std::string& text) {
    show(parent_, QMessageBox::Critical, title_, q(text));
}
void QtMessageService::information(const std::string& text) {
    show(parent_, QMessageBox::Information, title_, q(text));
}
void QtMessageService::informationTitled(const std::string& title, const std::string& text) {
    show(parent_, QMessageBox::Information, q(title), q(text));
}
void QtMessageService::warning(const std::string& text) {
    show(parent_, QMessageBox::Warning, title_, q(text));
}

bool QtMessageService::warningYesNo(const std::string& text) {
    return show(parent_, QMessageBox::Warning, title_, q(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtMessageService::warningOkCancel(const std::string& text) {
    return show(parent_, QMessageBox::Warning, title_, q(text), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

bool QtMessageService::confirmYesNo(const std::string& text) {
    return show(parent_, QMessageBox::Question, title_, q(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtMessageService::confirmOkCancel(const std::string& text) {
    return show(parent_, QMessageBox::Question, title_, q(text), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

Answer QtMessageService::confirmYesNoCancel(const std::string& text) {
    switch (show(parent_, QMessageBox::Question, title_, q(text),
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<std::string> QtMessageService::inputBox(const std::string& caption, const std::string& prompt) {
    QInputDialog box(owner(parent_));
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setWindowTitle(q(caption));
    box.setLabelText(q(prompt));
    box.setInputMode(QInputDialog::TextInput);
    if (box.exec() != QDialog::Accepted || box.textValue().isEmpty()) return std::nullopt;
    return box.textValue().toStdString();
}

} // namespace platform
