#pragma once
// What differs between two records of a kind, field by field, as export shows the values: for the import's
// dry run and for diff.
#include "RecordColumns.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tqtool {

struct FieldChange {
    std::string field;                    ///< a column name, or "season line N" for a history's season lines
    nlohmann::ordered_json before, after; ///< null for a season line that is not there
    int seasonLine = 0;                   ///< 1.. for a season line
};

/// The fields whose values differ; histories add one change per season line that differs.
std::vector<FieldChange> fieldChanges(Kind kind, const void* before, const void* after);

/// "    FIELD: OLD -> NEW" a line; texts in double quotes.
std::string changeLines(const std::vector<FieldChange>& changes);

} // namespace tqtool
