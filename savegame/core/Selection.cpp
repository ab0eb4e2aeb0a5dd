#include "savegame/core/Selection.h"

#include "gamedata/Cp1252.h"
#include "savegame/core/TextFit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

/// Code page 1252 to UTF-8 through a table of the 256 bytes' sequences, built once from gamedata's own
/// conversion: the rows of a whole table are converted on every search. The text is measured first, so that
/// each row takes one allocation of its own size.
std::string toUtf8(std::string_view cp1252) {
    static const std::array<std::string, 256> kSequences = [] {
        std::array<std::string, 256> table;
        for (int b = 0; b < 256; ++b)
            table[static_cast<std::size_t>(b)] = gamedata::cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        return table;
    }();
    std::size_t size = 0;
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        size += b < 0x80 ? 1 : kSequences[b].size();
    }
    if (size == cp1252.size()) return std::string(cp1252);
    std::string out(size, '\0');
    char* to = out.data();
    for (const char c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            *to++ = c;
        } else {
            const std::string& sequence = kSequences[b];
            to = std::copy(sequence.begin(), sequence.end(), to);
        }
    }
    return out;
}

/// Eight bytes as a number that orders as the bytes do, a byte below 0x80 from 'a' to 'z' taken as its
/// capital (upperAZ): the case bit goes eight bytes at a time, and no sum carries into the next byte.
std::uint64_t upperKey(const unsigned char* p) {
    constexpr std::uint64_t ones = 0x0101010101010101u;
    std::uint64_t x = 0;
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(&x, p, 8);
    x = __builtin_bswap64(x);
#else
    for (int i = 0; i < 8; ++i)
        x = x << 8 | p[i];
#endif
    const std::uint64_t low7 = x & (ones * 0x7F);
    const std::uint64_t atLeastA = low7 + ones * (0x80 - 'a');
    const std::uint64_t aboveZ = low7 + ones * (0x80 - 'z' - 1);
    return x ^ (atLeastA & ~aboveZ & ~x & (ones * 0x80)) >> 2;
}

/// A row's place while sorting: its leading eight key bytes and its position in the rows found.
struct Lead {
    std::uint64_t key;
    std::uint32_t row;
};

/// Sorts by key, equal keys kept in their order: eight passes of one byte each, least significant first,
/// skipping a byte every row shares. For 40000 rows a few times faster than comparison sorting.
void radixSort(std::vector<Lead>& lead) {
    const std::size_t n = lead.size();
    std::vector<std::array<std::uint32_t, 256>> counts(8);
    for (const Lead& l : lead)
        for (int b = 0; b < 8; ++b)
            ++counts[static_cast<std::size_t>(b)][(l.key >> (8 * b)) & 0xFF];
    std::vector<Lead> other(n);
    for (int b = 0; b < 8; ++b) {
        auto& count = counts[static_cast<std::size_t>(b)];
        if (count[(lead.front().key >> (8 * b)) & 0xFF] == n) continue;
        std::uint32_t at = 0;
        for (std::uint32_t& c : count) {
            const std::uint32_t here = c;
            c = at;
            at += here;
        }
        for (const Lead& l : lead)
            other[count[(l.key >> (8 * b)) & 0xFF]++] = l;
        lead.swap(other);
    }
}

/// The rows found, kept flat: every row has the same width, so texts and sort keys sit in two arrays and the
/// sort works on eight key bytes at a time (a list of 40000 rows must be ready within a frame).
class Rows {
  public:
    /// `most`: how many rows the search can find at most, room for which is taken at once (memory not used
    /// is never touched), so that the rows never move while they are added.
    Rows(std::initializer_list<std::size_t> widths, std::size_t most) : widths_(widths) {
        for (const std::size_t w : widths_)
            width_ += w;
        width_ += 2 * (widths_.size() - 1);
        words_ = (width_ + 7) / 8;
        texts_.reserve(most * width_);
        records_.reserve(most);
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
        if (n == 0) return {};
        std::vector<std::uint64_t> keys(n * words_);
        std::array<unsigned char, 128> padded{}; // a row, zero bytes after it
        for (std::size_t i = 0; i < n; ++i) {
            std::memcpy(padded.data(), texts_.data() + i * width_, width_);
            for (std::size_t w = 0; w < words_; ++w)
                keys[i * words_ + w] = upperKey(&padded[8 * w]);
        }
        // First by the leading eight bytes alone (rows are found in record order, and the sort keeps the
        // order of equal keys); then each run of equal leading bytes by the whole key and the record number.
        std::vector<Lead> lead(n);
        for (std::size_t i = 0; i < n; ++i)
            lead[i] = {keys[i * words_], static_cast<std::uint32_t>(i)};
        radixSort(lead);
        const auto whole = [&](const Lead& a, const Lead& b) {
            const std::uint64_t* ka = &keys[a.row * words_];
            const std::uint64_t* kb = &keys[b.row * words_];
            for (std::size_t w = 1; w < words_; ++w)
                if (ka[w] != kb[w]) return ka[w] < kb[w];
            return records_[a.row] < records_[b.row];
        };
        for (std::size_t from = 0; from < n;) {
            std::size_t to = from + 1;
            while (to < n && lead[to].key == lead[from].key)
                ++to;
            if (to - from > 1)
                std::sort(lead.begin() + static_cast<std::ptrdiff_t>(from),
                          lead.begin() + static_cast<std::ptrdiff_t>(to), whole);
            from = to;
        }
        // Converted in file order, which reads the texts front to back, then moved into sorted order.
        std::vector<SelectionRow> converted;
        converted.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            converted.push_back({toUtf8(std::string_view(texts_).substr(i * width_, width_)), records_[i]});
        std::vector<SelectionRow> rows;
        rows.reserve(n);
        for (const Lead& l : lead)
            rows.push_back(std::move(converted[l.row]));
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

/// The team-name lookup over a compact copy of the names, since a search looks up two teams per record.
class TeamNames {
  public:
    explicit TeamNames(const Savegame& game) {
        names_.reserve(game.teams().size());
        national_.reserve(game.teams().size());
        for (const TTeam& t : game.teams()) {
            names_.emplace_back(t.displayText());
            national_.push_back(t.nationalTeam());
        }
    }
    /// Empty for kNone and for a word past the end of the table, as Savegame::teamName.
    std::string_view operator()(unsigned word) const {
        return word < names_.size() ? names_[word] : std::string_view();
    }
    /// A club word as a club: empty also for a national team, which is no club (a released player keeps
    /// word 0, the first national team).
    std::string_view club(unsigned word) const {
        return word < national_.size() && national_[word] ? std::string_view() : (*this)(word);
    }

  private:
    std::vector<std::string_view> names_;
    std::vector<bool> national_;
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
    const auto& players = game.players();
    Rows found({23, 15, 15}, players.size());
    const TeamNames teamName(game);
    std::string display;
    scan(static_cast<int>(players.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TPlayer& p = players[static_cast<std::size_t>(i)];
        display.assign(p.firstName()).append(1, ' ').append(p.lastName());
        const std::string_view clubName = teamName.club(p.block.word(playerField::Club));
        const std::string_view nation = teamName(p.block.word(playerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) &&
            containsUpper(nation, *fCountry))
            found.add({display, clubName, nation}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> searchTeams(const Savegame& game, std::string_view name, std::string_view country,
                                      const SearchProgress& progress) {
    const auto fName = filterBytes(name), fCountry = filterBytes(country);
    const auto& teams = game.teams();
    Rows found({23, 23}, teams.size());
    scan(static_cast<int>(teams.size()), progress, [&](int i) {
        if (!fName || !fCountry) return;
        const TTeam& t = teams[static_cast<std::size_t>(i)];
        // A national team is its own country; the search reads the flag as a 16-bit value.
        const bool national = t.block.word(teamField::NationalTeam) != 0;
        const std::string_view land =
            national ? std::string_view(t.displayText()) : game.teamName(t.block.word(teamField::Nation));
        if (containsUpper(t.displayText(), *fName) && containsUpper(land, *fCountry))
            found.add({t.displayText(), land}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> searchManagers(const Savegame& game, std::string_view name, std::string_view club,
                                         std::string_view country, const SearchProgress& progress) {
    const auto fName = filterBytes(name), fClub = filterBytes(club), fCountry = filterBytes(country);
    const auto& managers = game.managers();
    Rows found({23, 15, 15}, managers.size());
    const TeamNames teamName(game);
    std::string display;
    scan(static_cast<int>(managers.size()), progress, [&](int i) {
        if (!fName || !fClub || !fCountry) return;
        const TManager& m = managers[static_cast<std::size_t>(i)];
        display.assign(m.firstName()).append(1, ' ').append(m.lastName());
        const std::string_view clubName = teamName(m.block.word(managerField::Club));
        const std::string_view nation = teamName(m.block.word(managerField::Nationality));
        if (containsUpper(display, *fName) && containsUpper(clubName, *fClub) &&
            containsUpper(nation, *fCountry))
            found.add({display, clubName, nation}, i);
    });
    return found.sorted();
}

std::vector<SelectionRow> matchTypeRows(const Savegame& game) {
    std::vector<SelectionRow> rows;
    rows.reserve(game.rules().size());
    for (const TRule& r : game.rules())
        rows.push_back({gamedata::cp1252ToUtf8(r.displayText()), r.number});
    return rows;
}

} // namespace savegame
