#pragma once
#include "platform/MessageService.h"

#include <cstdint>
#include <string>

namespace dbeditor {

/// 1 when min <= value <= max; otherwise asks the range question (warning, Yes and No) and returns 1 on Yes,
/// -1 on No.
int CheckRange(platform::MessageService& messages, const std::string& name, std::int64_t value,
               std::int64_t min, std::int64_t max);

/// The range question's text.
std::string rangeQuestion(const std::string& name, std::int64_t min, std::int64_t max);

} // namespace dbeditor
