/*
 * Checks a number against inclusive limits and lets the user overrule them with one question.
 */
#include "dbeditor/core/CheckRange.h"

namespace dbeditor {

// problemOfQuestion reads the quoted name and the ending back out of this text, so change them
// together.
std::string rangeQuestion(const std::string& name, std::int64_t min, std::int64_t max) {
    return "\"" + name + "\" must be in the range " + std::to_string(min) + " - " + std::to_string(max) +
           ". Apply anyway ?";
}

int CheckRange(platform::MessageService& messages, const std::string& name, std::int64_t value,
               std::int64_t min, std::int64_t max) {
    if (min <= value && value <= max) return 1;
    return messages.warningYesNo(rangeQuestion(name, min, max)) ? 1 : -1;
}

} // namespace dbeditor
