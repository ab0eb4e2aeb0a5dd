#pragma once
#include "dbeditor/core/Page.h"
#include "dbeditor/core/RecordList.h"
#include "dbeditor/core/Tables.h"
#include "gamedata/DataSetFormat.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dbeditor {

/// What a change-all label's caption names on its page: a text field of a width, or a number field with
/// the range its value is checked against.
struct ChangeAllAttribute {
    std::string_view name;
    std::size_t width = 0; ///< texts: the field's width; 0 for a number
    std::int64_t min = 0, max = 0;
    bool isText() const { return width > 0; }
};

/// The attribute of a page that `caption` names exactly (letter case included), or nullopt.
std::optional<ChangeAllAttribute> changeAllAttribute(Page page, std::string_view caption,
                                                     const gamedata::DataSetFormat& format);

enum class ChangeAllEnd {
    Done,    ///< every listed record took the value (or no attribute matched)
    Refused, ///< the value cannot be stored (not an integer, or not code page 1252); no record changed
    Stopped, ///< a No to a range question; the records before it took the value
};

/// Writes `typed` (UTF-8) into the attribute `caption` of every record listed, in list order: texts cut to
/// their width, numbers checked with CheckRange for each record. The progress bar follows the list.
ChangeAllEnd changeAllRecords(Page page, Tables& tables, const RecordList& list, std::string_view caption,
                              const std::string& typed, const gamedata::DataSetFormat& format,
                              platform::MessageService& messages, platform::Progress& progress);

} // namespace dbeditor
