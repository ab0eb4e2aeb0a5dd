#include "savegame/core/Selection.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/TextFit.h"

#include <algorithm>
#include <cstdint>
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

std::string toUtf8(std::string_view cp1252) {
    for (const char c : cp1252)
        if (static_cast<unsigned char>(c) >= 0x80) return gamedata::cp1252ToUtf8(cp1252);
    return std::string(cp1252);
}

/// The rows found, kept flat: every row has the same width, so texts and sort keys sit in two arrays and the
/// sort compares eight key bytes at a time (a list of 40000 rows must be ready within a frame).
class Rows {
public:
    explicit Rows(std::initializer_list<std::size_t> widths) : widths_(widths) {
        for (const std::size_t w : widths_) width_ += w;
        width_ += 2 * (widths_.size() - 1);
        words_ = (width_ + 7) / 8;
    }

    /// A row of the columns' texts (code page 1252), each cut or blank-padded to its width, two blanks
    /// between them.
    void add(std::initializer_list<std::string_view> columns, int record) {
        std::size_t c = 0;
        for (const std::string_view text : columns) {
            if (c > 0) texts_.append(2, ' ');
            const std::size_t width = widths_[c++];
            const std::size_t used = std::min(text.size(), width);
            texts_.append(text.data(), used);
            texts_.append(width - used, ' ');
        }
        records_.push_back(record);
    }

    /// Sorted by text, a to z taken as A to Z (lessText), equal texts by record number.
    std::vector<SelectionRow> sorted() const {
        const std::size_t n = records_.size();
        std::vector<std::uint64_t> keys(n * words_, 0);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = 0; k < width_; ++k) {
                const auto byte = static_cast<unsigned char>(upperAZ(texts_[i * width_ + k]));
                keys[i * words_ + k / 8] |= std::uint64_t{byte} << (8 * (7 - k % 8));
            }
        std::vector<std::uint32_t> order(n);
        for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<std::uint32_t>(i);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const std::uint64_t* ka = &keys[a * words_];
            const std::uint64_t* kb = &keys[b * words_];
            for (std::size_t w = 0; w < words_; ++w)
                if (ka[w] != kb[w]) return ka[w] < kb[w];
            return records_[a] < records_[b];
        });
        std::vector<SelectionRow> rows;
        rows.reserve(n);
        for (const std::uint32_t i : order)
            rows.push_back({toUtf8(std::string_view(texts_).substr(i * width_, width_)), records_[i]});
        return rows;
    }

private:
    static char upperAZ(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    std::vector<std::size_t> widths_;
    std::size_t width_ = 0;
    std::size_t words_ = 0;
    std::string texts_;
    std::vector<int> records_;
};

/// Runs `keep` over records 0 to count - 1, telling the progress as the bar would step.
template <class Keep> void scan(int count, const SearchProgress& progress, Keep keep) {
    const int step = count / 20;
    if (progress) progress(0, count);
    for (int i = 0; i < count; ++i) {
        if (progress && step > 0 && (i + 1) % step == 0) progress(i + 1, count);
        keep(i);
    }
}

} // namespace

std::vector<SelectionRow> searchPlayers(const Savegame& game, std::string_view name, std::string_view club,
                                        std::string_view country, const SearchProgress& progress) {
    const auto fName = filterBytes(name), fClub = filterBytes(club), fCountry = filterBytes(country);
    Rows found({23, 15, 15});
    const auto& players = game.players();
    std::string display;
    scan(static_cast<int>(players.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TPlayer& p = players[static_cast<std::size_t>(i)];
        display.assign(p.firstName()).append(1, ' ').append(p.lastName());
        const std::string_view clubName = game.teamName(p.block.word(playerField::Club));
        const std::string_view nation = game.teamName(p.block.word(playerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) && containsUpper(nation, *fCountry))
            found.add({display, clubName, nation}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> searchTeams(const Savegame& game, std::string_view name, std::string_view country,
                                      const SearchProgress& progress) {
    const auto fName = filterBytes(name), fCountry = filterBytes(country);
    Rows found({23, 23});
    const auto& teams = game.teams();
    scan(static_cast<int>(teams.size()), progress, [&](int i) {
        if (!fName || !fCountry) return;
        const TTeam& t = teams[static_cast<std::size_t>(i)];
        // A national team is its own country; the search reads the flag as a 16-bit value.
        const bool national = t.block.word(teamField::NationalTeam) != 0;
        const std::string_view land = national ? std::string_view(t.displayText()) : game.teamName(t.block.word(teamField::Nation));
        if (containsUpper(t.displayText(), *fName) && containsUpper(land, *fCountry))
            found.add({t.displayText(), land}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> searchManagers(const Savegame& game, std::string_view name, std::string_view club,
                                         std::string_view country, const SearchProgress& progress) {
    const auto fName = filterBytes(name), fClub = filterBytes(club), fCountry = filterBytes(country);
    Rows found({23, 15, 15});
    const auto& managers = game.managers();
    std::string display;
    scan(static_cast<int>(managers.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TManager& m = managers[static_cast<std::size_t>(i)];
        display.assign(m.firstName()).append(1, ' ').append(m.lastName());
        const std::string_view clubName = game.teamName(m.block.word(managerField::Club));
        const std::string_view nation = game.teamName(m.block.word(managerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) && containsUpper(nation, *fCountry))
            found.add({display, clubName, nation}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> matchTypeRows(const Savegame& game) {
    std::vector<SelectionRow> rows;
    rows.reserve(game.rules().size());
    for (const TRule& r : game.rules()) rows.push_back({gamedata::cp1252ToUtf8(r.displayText()), r.number});
    return rows;
}

} // namespace savegame
