/*
 * Shows each message in a modal box and returns only once the user has closed it, so a caller gets
 * the answer as a plain return value.
 */
#pragma once
#include "platform/MessageService.h"

#include <QString>

class QWidget;

namespace platform {

/// Message boxes and input boxes with the program's title.
class QtMessageService final : public MessageService {
  public:
    explicit QtMessageService(QString title, QWidget* parent = nullptr)
        : title_(std::move(title)), parent_(parent) {}
    // The widget is borrowed: it must outlive the service or be replaced here first.
    void setParent(QWidget* parent) { parent_ = parent; }

    void error(const std::string& text) override;
    void information(const std::string& text) override;
    void informationTitled(const std::string& title, const std::string& text) override;
    void warning(const std::string& text) override;
    bool warningYesNo(const std::string& text) override;
    bool warningOkCancel(const std::string& text) override;
    bool confirmYesNo(const std::string& text) override;
    bool confirmOkCancel(const std::string& text) override;
    Answer confirmYesNoCancel(const std::string& text) override;
    // Cancel and an empty text both give nullopt, so a caller cannot tell them apart.
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt) override;

  private:
    QString title_;
    QWidget* parent_;
};

} // namespace platform
