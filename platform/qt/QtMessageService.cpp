#include "platform/qt/QtMessageService.h"

#include <QInputDialog>
#include <QMessageBox>

namespace platform {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void QtMessageService::error(const std::string& text) { QMessageBox::critical(parent_, title_, q(text)); }
void QtMessageService::information(const std::string& text) { QMessageBox::information(parent_, title_, q(text)); }
void QtMessageService::informationTitled(const std::string& title, const std::string& text) {
    QMessageBox::information(parent_, q(title), q(text));
}
void QtMessageService::warning(const std::string& text) { QMessageBox::warning(parent_, title_, q(text)); }

bool QtMessageService::warningYesNo(const std::string& text) {
    return QMessageBox::warning(parent_, title_, q(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessageService::warningOkCancel(const std::string& text) {
    return QMessageBox::warning(parent_, title_, q(text), QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool QtMessageService::confirmYesNo(const std::string& text) {
    return QMessageBox::question(parent_, title_, q(text), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtMessageService::confirmOkCancel(const std::string& text) {
    return QMessageBox::question(parent_, title_, q(text), QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

std::optional<std::string> QtMessageService::inputBox(const std::string& caption, const std::string& prompt) {
    bool ok = false;
    const QString answer = QInputDialog::getText(parent_, q(caption), q(prompt), QLineEdit::Normal, QString(), &ok);
    if (!ok || answer.isEmpty()) return std::nullopt;
    return answer.toStdString();
}

} // namespace platform
