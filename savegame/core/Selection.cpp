#include "savegame/core/Selection.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/TextFit.h"

#include <algorithm>
#include <optional>

namespace savegame {

namespace {

/// A filter as the records store text, upper-cased; nullopt when it holds a character code page 1252 lacks
/// (then no record can match).
std::optional<std::string> filterBytes(std::string_view utf8) {
    auto bytes = gamedata::utf8ToCp1252(utf8);
    if (!bytes) return std::nullopt;
    return upperAZ(*bytes);
}

struct Found {
    std::string text; // code page 1252
    int record;
};

std::vector<SelectionRow> sorted(std::vector<Found>& found) {
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return lessText(a.text, b.text); });
    std::vector<SelectionRow> rows;
    rows.reserve(found.size());
    for (Found& f : found) rows.push_back({gamedata::cp1252ToUtf8(f.text), f.record});
    return rows;
}

/// Runs `keep` over records 0 to count - 1, telling the progress as the bar would step.
template <class Keep> void scan(int count, const SearchProgress& progress, Keep keep) {
    const int step = count / 20;
    if (progress) progress(0, count);
    for (int i = 0; i < count; ++i) {
        if (progress && step > 0 && (i + 1) % step == 0) progress(i + 1, count);
        keep(i);
    }
}

std::string row(std::initializer_list<std::pair<std::string_view, std::size_t>> columns) {
    std::string out;
    for (const auto& [text, width] : columns) {
        if (!out.empty()) out += "  ";
        out += fixedWidth(text, width);
    }
    return out;
}

} // namespace

std::vector<SelectionRow> searchPlayers(const Savegame& game, std::string_view name, std::string_view club,
                                        std::string_view country, const SearchProgress& progress) {
    const auto fName = filterBytes(name), fClub = filterBytes(club), fCountry = filterBytes(country);
    std::vector<Found> found;
    const auto& players = game.players();
    scan(static_cast<int>(players.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TPlayer& p = players[static_cast<std::size_t>(i)];
        const std::string display = p.displayText();
        const std::string_view clubName = game.teamName(p.block.word(playerField::Club));
        const std::string_view nation = game.teamName(p.block.word(playerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) && containsUpper(nation, *fCountry))
            found.push_back({row({{display, 23}, {clubName, 15}, {nation, 15}}), i});
    });
    return sorted(found);
}

std::vector<SelectionRow> searchTeams(const Savegame& game, std::string_view name, std::string_view country,
                                      const SearchProgress& progress) {
    const auto fName = filterBytes(name), fCountry = filterBytes(country);
    std::vector<Found> found;
    const auto& teams = game.teams();
    scan(static_cast<int>(teams.size()), progress, [&](int i) {
        if (!fName || !fCountry) return;
        const TTeam& t = teams[static_cast<std::size_t>(i)];
        // A national team is its own country; the search reads the flag as a 16-bit value.
        const bool national = t.block.word(teamField::NationalTeam) != 0;
        const std::string_view land = national ? std::string_view(t.displayText()) : game.teamName(t.block.word(teamField::Nation));
        if (containsUpper(t.displayText(), *fName) && containsUpper(land, *fCountry))
            found.push_back({row({{t.displayText(), 23}, {land, 23}}), i});
    });
    return sorted(found);
}

std::vector<SelectionRow> searchManagers(const Savegame& game, std::string_view name, std::string_view club,
                                         std::string_view country, const SearchProgress& progress) {
    const auto fName = filterBytes(name), fClub = filterBytes(club), fCountry = filterBytes(country);
    std::vector<Found> found;
    const auto& managers = game.managers();
    scan(static_cast<int>(managers.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TManager& m = managers[static_cast<std::size_t>(i)];
        const std::string display = m.displayText();
        const std::string_view clubName = game.teamName(m.block.word(managerField::Club));
        const std::string_view nation = game.teamName(m.block.word(managerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) && containsUpper(nation, *fCountry))
            found.push_back({row({{display, 23}, {clubName, 15}, {nation, 15}}), i});
    });
    return sorted(found);
}

std::vector<SelectionRow> matchTypeRows(const Savegame& game) {
    std::vector<SelectionRow> rows;
    rows.reserve(game.rules().size());
    for (const TRule& r : game.rules()) rows.push_back({gamedata::cp1252ToUtf8(r.displayText()), r.number});
    return rows;
}

} // namespace savegame
