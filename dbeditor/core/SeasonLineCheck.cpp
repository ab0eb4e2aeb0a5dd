/*
 * Checks a season line given as four texts, the club first and then the numbers, and stops at the
 * first failure so that the user gets one message at a time. It only reads the line; storing it is
 * left to the caller.
 */
#include "dbeditor/core/SeasonLineCheck.h"

#include "dbeditor/core/CheckRange.h"
#include "dbeditor/core/CheckTeamRef.h"
#include "dbeditor/core/IntegerText.h"
#include "gamedata/Cp1252.h"

namespace dbeditor {

bool CheckSeasonLine(const SeasonLine& line, const ApplyContext& context) {
    auto& messages = context.messages;
    if (context.teamsLoaded) {
        std::string_view club = line.club;
        if (!club.empty() && club.front() == '*') club.remove_prefix(1);
        const auto bytes = gamedata::utf8ToCp1252(club);
        if (CheckTeamRef(messages, context.tables, "history club", bytes ? *bytes : std::string()) < 0)
            return false;
    }
    // Refers to the line's own strings without copying them, so it must not outlive the line.
    struct Range {
        const char* name;
        const std::string& text;
        int min, max;
    };
    for (const Range& r :
         {Range{"Season", line.season, 1, 99}, Range{"Appearances", line.appearances, 0, 255},
          Range{"Goals", line.goals, 0, 255}}) {
        // Parsed before the range check, so a text that is no integer gets the conversion message,
        // not a range message.
        const auto value = parseInteger(r.text);
        if (!value) {
            messages.error(conversionError(r.text));
            return false;
        }
        if (CheckRange(messages, r.name, *value, r.min, r.max) < 0) return false;
    }
    return true;
}

} // namespace dbeditor
