/*
 * Stands in for the user in front of code that shows message boxes. A test first queues the
 * answers and input texts, then runs the code, then looks at the recorded messages. Answers and
 * input texts wait in two separate first-in, first-out queues, so the order counts only within
 * each queue. A question is recorded before its answer is taken, and one with nothing queued
 * throws std::logic_error. Nothing here checks that the queues end up empty.
 */
#pragma once
// A MessageService for tests: records every message and answers questions from a queue.
#include "platform/MessageService.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace fixtures {

class ScriptedMessages final : public platform::MessageService {
  public:
    enum class Kind {
        Error,
        Information,
        Warning,
        WarningYesNo,
        WarningOkCancel,
        ConfirmYesNo,
        ConfirmOkCancel,
        ConfirmYesNoCancel,
        Input
    };
    struct Message {
        Kind kind;
        std::string text;
        // The default lets the pushes below name only kind and text.
        std::string title = {}; ///< only for a message with a title of its own
    };

    /// Queues the answer to the next question: true is Yes/OK.
    ScriptedMessages& answer(bool yes) {
        answers_.push_back(yes ? "yes" : "no");
        return *this;
    }
    /// Queues Cancel as the answer to the next question that offers it.
    ScriptedMessages& answerCancel() {
        answers_.push_back("cancel");
        return *this;
    }
    /// Queues the text of the next input box; "" stands for Cancel.
    ScriptedMessages& input(std::string text) {
        inputs_.push_back(std::move(text));
        return *this;
    }

    const std::vector<Message>& messages() const { return messages_; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& m : messages_)
            out.push_back(m.text);
        return out;
    }
    bool empty() const { return messages_.empty(); }
    // Forgets the messages only; answers and input texts still queued stay for later questions.
    void clear() { messages_.clear(); }
    // The reference points into messages_, so the next message or a clear() makes it invalid.
    const Message& last() const {
        if (messages_.empty()) throw std::logic_error("no message was shown");
        return messages_.back();
    }

    void error(const std::string& text) override { messages_.push_back({Kind::Error, text}); }
    void information(const std::string& text) override { messages_.push_back({Kind::Information, text}); }
    void informationTitled(const std::string& title, const std::string& text) override {
        messages_.push_back({Kind::Information, text, title});
    }
    void warning(const std::string& text) override { messages_.push_back({Kind::Warning, text}); }
    bool warningYesNo(const std::string& text) override { return ask(Kind::WarningYesNo, text); }
    bool warningOkCancel(const std::string& text) override { return ask(Kind::WarningOkCancel, text); }
    bool confirmYesNo(const std::string& text) override { return ask(Kind::ConfirmYesNo, text); }
    bool confirmOkCancel(const std::string& text) override { return ask(Kind::ConfirmOkCancel, text); }
    platform::Answer confirmYesNoCancel(const std::string& text) override {
        // Goes to next() directly and not through ask(), which throws on a queued Cancel; here
        // Cancel is a proper answer.
        const std::string a = next(Kind::ConfirmYesNoCancel, text);
        return a == "yes"  ? platform::Answer::Yes
               : a == "no" ? platform::Answer::No
                           : platform::Answer::Cancel;
    }
    std::optional<std::string> inputBox(const std::string& caption, const std::string& prompt) override {
        // Caption and prompt are kept as one text: caption "Name" and prompt "New name" are
        // recorded as "Name: New name", with the title left empty.
        messages_.push_back({Kind::Input, caption + ": " + prompt});
        if (inputs_.empty()) throw std::logic_error("unexpected input box: " + prompt);
        std::string text = inputs_.front();
        inputs_.pop_front();
        if (text.empty()) return std::nullopt;
        return text;
    }

  private:
    std::string next(Kind kind, const std::string& text) {
        // Recorded before the queue is checked, so messages() still holds the question when the
        // throw below ends the call.
        messages_.push_back({kind, text});
        if (answers_.empty()) throw std::logic_error("unexpected question: " + text);
        std::string a = answers_.front();
        answers_.pop_front();
        return a;
    }
    bool ask(Kind kind, const std::string& text) {
        const std::string a = next(kind, text);
        // By now the Cancel has left the queue and the question is recorded; only the answer is
        // refused.
        if (a == "cancel") throw std::logic_error("Cancel queued for a question without it: " + text);
        return a == "yes";
    }

    std::vector<Message> messages_;
    std::deque<std::string> answers_;
    std::deque<std::string> inputs_;
};

} // namespace fixtures
