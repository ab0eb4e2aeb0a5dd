#pragma once

#include "platform/MessageService.h"

namespace platform {

/// Tells nothing and answers every question with no: for work that must not talk to the user.
class SilentMessages final : public MessageService {
  public:
    void error(const std::string&) override {}
    void information(const std::string&) override {}
    void warning(const std::string&) override {}
    bool warningYesNo(const std::string&) override { return false; }
    bool confirmYesNo(const std::string&) override { return false; }
    bool confirmOkCancel(const std::string&) override { return false; }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace platform
