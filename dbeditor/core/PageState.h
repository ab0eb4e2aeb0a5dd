#pragma once
#include <map>
#include <string>

namespace dbeditor {

/// The state of a record page: each control's content by its control name (objectName), as UTF-8 text.
/// - edit boxes and editable drop-downs: their text;
/// - list-only drop-downs (Yes/No, positions, availability, data set...): the selected item's position as
///   decimal text ("0", "1", "2"), "-1" when none is selected;
/// - the language choosers (TeamShortNameList, ...): the selected position likewise.
/// The core reads and writes records through this map; the form copies it to and from its widgets.
using PageState = std::map<std::string, std::string, std::less<>>;

} // namespace dbeditor
