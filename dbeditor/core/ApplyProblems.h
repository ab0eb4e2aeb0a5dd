#pragma once
// Apply without a window: commands that run the apply operations over many records (the import of a
// spreadsheet, the check of a data set) stand in for the user with NotedMessages and read back what the
// apply would have asked or refused, field by field.
#include "dbeditor/core/Page.h"
#include "platform/MessageService.h"

#include <string>
#include <vector>

namespace dbeditor {

/// Answers every range question with Yes, so that the apply goes on and every range is looked at, and notes
/// every message. An input box gets no answer.
class NotedMessages final : public platform::MessageService {
  public:
    struct Note {
        bool question = false; ///< a Yes/No question (the range question of CheckRange)
        std::string text;
    };

    const std::vector<Note>& notes() const { return notes_; }
    bool empty() const { return notes_.empty(); }
    void clear() { notes_.clear(); }

    void error(const std::string& text) override { notes_.push_back({false, text}); }
    void information(const std::string& text) override { notes_.push_back({false, text}); }
    void warning(const std::string& text) override { notes_.push_back({false, text}); }
    bool warningYesNo(const std::string& text) override { return ask(text); }
    bool confirmYesNo(const std::string& text) override { return ask(text); }
    bool confirmOkCancel(const std::string& text) override { return ask(text); }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        return std::nullopt;
    }

  private:
    bool ask(const std::string& text) {
        notes_.push_back({true, text});
        return true;
    }
    std::vector<Note> notes_;
};

struct ApplyProblem {
    /// The field the message is about, as the record names it ("PlayerAbility"; the language or gender items
    /// of teams as "TeamGender.Fre"); empty when the message names no field.
    std::string field;
    /// The message, a range question without its " Apply anyway ?".
    std::string problem;
    /// A value outside the range of CheckRange (the user could have taken it with Yes).
    bool outOfRange = false;
    /// A typed name that is no team reference (CheckTeamRef's error).
    bool teamReference = false;
};

/// What the notes of an apply on a page's record say, each with the field it is about.
std::vector<ApplyProblem> applyProblems(Page page, const NotedMessages& messages);

/// The field a range question of the page's apply checks ("Ability" on the Players page: "PlayerAbility");
/// empty for a name the page does not ask.
std::string fieldOfRangeCheck(Page page, const std::string& name);

} // namespace dbeditor
