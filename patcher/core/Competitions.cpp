/*
 * Carries the competitions form's texts between ExeData and the edit boxes, one league at a time.
 * Two tables drive it: a per-league box names a role that the league number completes to a catalog
 * field, while a global box names its field directly. open builds the box list and has to come
 * first, since the other steps look boxes up by control name. Moving to another league reloads the
 * per-league boxes from ExeData, so edits that were not applied before the move are dropped.
 */
#include "patcher/core/Competitions.h"

#include <stdexcept>

namespace patcher {

namespace {
// League numbers count from 1 and the flags from 0: leagues({1, 6}) sets elements 0 and 5. Numbers
// must lie in 1 to 9. Each flag set in the box table needs a catalog row for that role and league,
// or showLeague throws through fieldIndex.
constexpr std::array<bool, kLeagues> leagues(std::initializer_list<int> numbers) {
    std::array<bool, kLeagues> out{};
    for (int n : numbers)
        out[n - 1] = true;
    return out;
}
constexpr auto kAll = leagues({1, 2, 3, 4, 5, 6, 7, 8, 9});
} // namespace

// clang-format off
const std::array<CompetitionBox, 18> kCompetitionBoxes = {{
    {"Text1",  "Name of the competition:",                 "CompetitionName", kAll},
    {"Text2",  "Name of the cup:",                         "CupName",         kAll},
    {"Text3",  "Name of the league cup:",                  "LeagueCupName",   leagues({1, 4, 5, 6})},
    {"Text14", "Name of the super cup:",                   "SuperCupName",    leagues({1, 2, 3, 7, 9})},
    {"Text9",  "Country:",                                 "CountryName",     leagues({2, 3, 4, 5, 6, 7, 8, 9})},
    {"Text16", "Name of the cup: (on the banner)",         "CupBanner",       kAll},
    {"Text17", "Name of the league cup: (on the banner)",  "LeagueCupBanner", leagues({1, 4, 5, 6})},
    {"Text18", "Name of the super cup: (on the banner)",   "SuperCupBanner",  leagues({1, 2, 3, 7, 8, 9})},
    {"Text5",  "1st division name:",                       "Division1Name",   kAll},
    {"Text6",  "2nd division name:",                       "Division2Name",   kAll},
    {"Text7",  "3th division name:",                       "Division3Name",   leagues({1, 6})},
    {"Text8",  "4th division name:",                       "Division4Name",   leagues({1, 6})},
    {"Text4",  "Cup winner:     (Super cup - team 1)",     "CupWinner",       kAll},
    {"Text19", "1st division name: (on the banner)",       "Division1Banner", leagues({1, 2, 3, 7, 8, 9})},
    {"Text20", "2nd division name: (on the banner)",       "Division2Banner", leagues({1, 2, 3, 7, 8, 9})},
    {"Text21", "3th division name: (on the banner)",       "Division3Banner", leagues({1})},
    {"Text22", "4th division name: (on the banner)",       "Division4Banner", leagues({1})},
    {"Text15", "Super cup - team 2",                       "SuperCupTeam2",   leagues({1, 2, 3, 7, 8, 9})},
}};
// clang-format on

const std::array<GlobalBox, 4> kGlobalBoxes = {{
    {"Text10", "GameName", 26},
    {"Text12", "VersionPart1", 4},
    {"Text11", "VersionPart2", 4},
    {"Text13", "VersionPart3", 3},
}};

// The position is the league number minus 1, because divisions() indexes with leagueIndex_. Rows
// with a count of 2 leave the last two codes empty, so read no further than count.
const std::array<LeagueDivisions, kLeagues> kLeagueDivisions = {{
    {"England", 4, {"EPR", "ED1", "ED2", "ED3"}},
    {"Italy", 2, {"ISA", "ISB"}},
    {"Spain", 2, {"SP1", "SP2"}},
    {"Germany", 2, {"GD1", "GD2"}},
    {"France", 2, {"FD1", "FD2"}},
    {"Scotland", 4, {"SPR", "SD1", "SD2", "SD3"}},
    {"Holland", 2, {"HD1", "HD2"}},
    {"Portugal", 2, {"PD1", "PD2"}},
    {"Belgium", 2, {"BD1", "BD2"}},
}};

void Competitions::open(const ExeData& data) {
    boxes_.clear();
    for (const CompetitionBox& b : kCompetitionBoxes)
        boxes_.push_back({b.control, {}});
    // Global boxes get their text and fixed limit here; showLeague completes only the per-league
    // entries added above.
    for (const GlobalBox& g : kGlobalBoxes)
        boxes_.push_back({g.control, {shownText(data.value(g.field)), true, g.maxLength}});
    leagueIndex_ = 0;
    showLeague(data);
}

void Competitions::next(const ExeData& data) {
    // The index stops at 8, which is league 9; a further step just reloads that league.
    leagueIndex_ = std::min(leagueIndex_ + 1, kLeagues - 1);
    showLeague(data);
}

void Competitions::previous(const ExeData& data) {
    leagueIndex_ = std::max(leagueIndex_ - 1, 0);
    showLeague(data);
}

void Competitions::refresh(const ExeData& data) {
    for (const GlobalBox& g : kGlobalBoxes)
        box(g.control).text = shownText(data.value(g.field));
    showLeague(data);
}

void Competitions::showLeague(const ExeData& data) {
    const int league = leagueIndex_ + 1;
    for (const CompetitionBox& b : kCompetitionBoxes) {
        Box& shown = box(b.control);
        shown.visible = b.leagues[leagueIndex_];
        shown.text.clear();
        shown.maxLength = 0;
        // A hidden box stays empty with limit 0 and must skip the lookup: league 2 has no
        // LeagueCupName row, so fieldIndex would throw.
        if (!shown.visible) continue;
        const std::size_t field = fieldIndex(b.role, league);
        // The limit is the same read width that fieldWrites enforces on saving, for example 7 for
        // CupWinner of league 1.
        shown.maxLength = kExeCatalog[field].readWidth;
        shown.text = shownText(data.values[field]);
    }
}

void Competitions::apply(ExeData& data) const {
    const int league = leagueIndex_ + 1;
    // Hidden boxes are passed over because value() throws for a role the league lacks. Lengths are
    // not checked here but when the writes are built.
    for (const CompetitionBox& b : kCompetitionBoxes)
        if (b.leagues[leagueIndex_]) data.value(b.role, league) = box(b.control).text;
    for (const GlobalBox& g : kGlobalBoxes)
        data.value(g.field) = box(g.control).text;
}

std::string Competitions::leagueCaption() const {
    return "League " + std::to_string(leagueIndex_ + 1);
}

// The returned reference lasts until the next open, which clears the vector holding the boxes.
Competitions::Box& Competitions::box(std::string_view control) {
    for (auto& [name, b] : boxes_)
        if (name == control) return b;
    throw std::logic_error("no box " + std::string(control));
}

const Competitions::Box& Competitions::box(std::string_view control) const {
    // The search modifies nothing, so casting const away here is harmless, and the result becomes
    // const again on return.
    return const_cast<Competitions*>(this)->box(control);
}

std::vector<std::string_view> Competitions::controls() const {
    std::vector<std::string_view> out;
    for (const auto& [name, b] : boxes_)
        out.push_back(name);
    return out;
}

} // namespace patcher
