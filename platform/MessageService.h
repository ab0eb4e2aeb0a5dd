#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The four message kinds and the input box the programs talk to the user through.
/// Texts are UTF-8; "\n" is a line break.
/// The answer to a question that can also be called off.
enum class Answer { Yes, No, Cancel };

class MessageService {
  public:
    virtual ~MessageService() = default;

    virtual void error(const std::string& text) = 0;
    virtual void information(const std::string& text) = 0;
    /// Information under a title of its own instead of the program's (a search's "Not Found").
    virtual void informationTitled(const std::string& title, const std::string& text) {
        (void)title;
        information(text);
    }
    virtual void warning(const std::string& text) = 0;
    /// Warning with Yes and No; true on Yes.
    virtual bool warningYesNo(const std::string& text) = 0;
    /// Warning with OK and Cancel; true on OK. Without an implementation of its own it asks as a
    /// confirmation.
    virtual bool warningOkCancel(const std::string& text) { return confirmOkCancel(text); }
    /// Confirmation with Yes and No; true on Yes.
    virtual bool confirmYesNo(const std::string& text) = 0;
    /// Confirmation with OK and Cancel; true on OK.
    virtual bool confirmOkCancel(const std::string& text) = 0;
    /// Confirmation with Yes, No and Cancel (Escape and the window's close button answer Cancel). Without an
    /// implementation of its own it asks Yes or No.
    virtual Answer confirmYesNoCancel(const std::string& text) {
        return confirmYesNo(text) ? Answer::Yes : Answer::No;
    }
    /// One-line input box with an empty default; an empty answer or Cancel is "no answer".
    virtual std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt) = 0;
};

/// The question before work that was not saved would be dropped, asked with Yes, No and Cancel: Yes runs
/// `keep` (a save, a confirm) and goes on only when it succeeded, No goes on without it, Cancel stays. True
/// when the caller may go on.
inline bool mayDropAfterAsking(MessageService& messages, const std::string& question,
                               const std::function<bool()>& keep) {
    switch (messages.confirmYesNoCancel(question)) {
    case Answer::Yes:
        return keep();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

} // namespace platform
