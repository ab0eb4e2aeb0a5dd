/*
 * Builds a JSON document from one record: object walks visitFields and hands each member to the
 * value overload for its type, which for a list of seasons calls object again for each entry. The
 * ordered type keeps the keys in visiting order.
 */
#include "JsonRecords.h"

#include "gamedata/Cp1252.h"

namespace tqtool {

using nlohmann::ordered_json;
using namespace gamedata;

namespace {

// Declared ahead because the season overload of value calls it, while its own body calls value.
ordered_json object(const auto& record);

template <std::size_t N> ordered_json value(const Text<N>& t) {
    return cp1252ToUtf8(textOf(t));
}
ordered_json value(std::integral auto v) {
    return static_cast<std::int64_t>(v);
}
template <class T, std::size_t N> ordered_json value(const std::array<T, N>& items) {
    ordered_json a = ordered_json::array();
    for (const auto& item : items)
        a.push_back(value(item));
    return a;
}
ordered_json value(const std::vector<SeasonEntry>& seasons) {
    ordered_json a = ordered_json::array();
    for (const SeasonEntry& e : seasons)
        a.push_back(object(e));
    return a;
}

ordered_json object(const auto& record) {
    ordered_json j = ordered_json::object();
    visitFields(record, [&](const char* key, const auto& member) { j[key] = value(member); });
    return j;
}

} // namespace

ordered_json toJson(const PlayerRecord& r) {
    return object(r);
}
ordered_json toJson(const TeamRecord& r) {
    return object(r);
}
ordered_json toJson(const ManagerRecord& r) {
    return object(r);
}
ordered_json toJson(const HistoryRecord& r) {
    return object(r);
}

} // namespace tqtool
