#pragma once
// Which bytes of a record read from a file would change if the record were written anew: values the codec
// reads but cannot write back as they were (a UID of FF FF FF FF, a name holding a tab, bytes no field
// covers). A save writes an unchanged record from its own bytes; these are what an edit loses.
#include "gamedata/DataSetFormat.h"
#include "gamedata/Records.h"
#include "gamedata/SourceImages.h"

#include <string>
#include <vector>

namespace gamedata {

std::vector<std::string> fieldsNotKept(const SourceImages& sources, const PlayerRecord& r,
                                       const PlayerFormat& f);
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const TeamRecord& r, const TeamFormat& f);
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const ManagerRecord& r,
                                       const ManagerFormat& f);
std::vector<std::string> fieldsNotKept(const SourceImages& sources, const HistoryRecord& r,
                                       const HistoryFormat& f);

/// "A, B and C".
std::string fieldList(const std::vector<std::string>& fields);

} // namespace gamedata
