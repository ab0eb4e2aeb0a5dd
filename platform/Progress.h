#pragma once
#include <string>

namespace platform {

/// A progress panel: a label and a 0-100 bar, repainted on every change.
class Progress {
  public:
    virtual ~Progress() = default;
    virtual void setLabel(const std::string& text) = 0;
    virtual void setValue(int percent) = 0;
};

/// Progress that goes nowhere, for commands run without a window.
class NullProgress final : public Progress {
  public:
    void setLabel(const std::string&) override {}
    void setValue(int) override {}
};

} // namespace platform
