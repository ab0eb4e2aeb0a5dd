#pragma once
#include "dbeditor/core/PageState.h"
#include "gamedata/Records.h"
#include "platform/MessageService.h"

#include <array>
#include <string>
#include <string_view>

namespace dbeditor {

/// The language variants of the shown team while the Teams page edits one language at a time: seven short
/// names, long names and descriptions (1252 bytes, at most 35) and three genders, and which edit each
/// chooser drop-down (TeamShortNameList, TeamLongNameList, DescriptionList, GenderList) serves.
class TeamLanguageBuffers {
  public:
    std::array<std::string, gamedata::kLanguages> shortNames, longNames, descriptions;
    std::array<int, gamedata::kGenders> genders{};

    /// Takes every variant of the record.
    void load(const gamedata::TeamRecord& record);

    /// The chooser's drop-down opens: the text of its edit, trimmed and cut to 35 characters, goes into the
    /// buffer of the language chosen so far (a gender as its number); an empty edit stores nothing. False,
    /// after its message, when the text cannot be stored.
    bool listOpened(PageState& page, std::string_view chooser, platform::MessageService& messages);
    /// An item of the chooser is chosen: its language's buffer is shown in the edit.
    void itemChosen(PageState& page, std::string_view chooser, int item) const;
    /// Before an apply: each edit's text, empty or not, goes into the buffer of the language it shows, so
    /// that what the page shows is what the apply stores. False, after its message, when a text cannot be
    /// stored.
    bool takeEdits(PageState& page, platform::MessageService& messages, bool withDescriptions);

    /// The edit a chooser serves, or "" for a name that is no chooser.
    static std::string_view editOf(std::string_view chooser);

  private:
    bool store(PageState& page, std::string_view chooser, bool emptyToo, platform::MessageService& messages);
};

} // namespace dbeditor
