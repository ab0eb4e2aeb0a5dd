/*
 * Compares two records of one kind and turns the differences into indented text lines.
 * fieldChanges walks the columns, then a history's seasons by position, comparing values in their
 * JSON form; changeLines prints that list through shown. Both record pointers must be of the type
 * the kind names, since the casts from void are unchecked.
 */
#include "RecordDiff.h"

#include "SheetRows.h"

namespace tqtool {

namespace {

std::string shown(const nlohmann::ordered_json& v) {
    if (v.is_null()) return "(none)";
    if (!v.is_object()) return v.dump();
    std::string out;
    for (const auto& [key, value] : v.items())
        out += (out.empty() ? "" : ", ") + value.dump();
    return out;
}

} // namespace

std::vector<FieldChange> fieldChanges(Kind kind, const void* before, const void* after) {
    std::vector<FieldChange> out;
    for (const Column& c : columnsOf(kind)) {
        auto a = jsonValue(before, c), b = jsonValue(after, c);
        if (a != b) out.push_back({c.name, std::move(a), std::move(b)});
    }
    if (kind == Kind::Histories) {
        const auto& a = static_cast<const gamedata::HistoryRecord*>(before)->Seasons;
        const auto& b = static_cast<const gamedata::HistoryRecord*>(after)->Seasons;
        for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
            const auto was = i < a.size() ? jsonSeason(a[i]) : nlohmann::ordered_json();
            const auto is = i < b.size() ? jsonSeason(b[i]) : nlohmann::ordered_json();
            if (was != is)
                out.push_back({"season line " + std::to_string(i + 1), was, is, static_cast<int>(i + 1)});
        }
    }
    return out;
}

std::string changeLines(const std::vector<FieldChange>& changes) {
    std::string out;
    for (const FieldChange& c : changes)
        out += "    " + c.field + ": " + shown(c.before) + " -> " + shown(c.after) + "\n";
    return out;
}

} // namespace tqtool
