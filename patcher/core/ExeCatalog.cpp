#include "patcher/core/ExeCatalog.h"

#include <stdexcept>

namespace patcher {

namespace {
// Short names keep the table rows narrow. The clear kind belongs to the field, not to the value:
// the competition, cup, division and banner names, the version parts and the about texts use
// Spaces.
constexpr ClearKind S = ClearKind::Spaces;
// Used by the country names, the cup winners, the second super cup teams and the three European
// cup winners.
constexpr ClearKind Z = ClearKind::Zeros;

// Builds one table row. Read and clear width are separate arguments because they can differ:
// LeagueCupBanner of league 4 reads 8 bytes but clears 19, and since fieldWrites checks against
// the read width, its value may have at most 8 characters. Fields can lie close together, so
// widths must not grow freely: Division1Name of league 1 starts at 0x1401B4 with 16 bytes and ends
// before 0x1401C4, one byte short of Division2Name at 0x1401C5.
constexpr ExeField f(int line, std::string_view name, int league, std::uint32_t home, std::uint16_t read,
                     ClearKind clear, std::uint16_t clearWidth,
                     std::initializer_list<std::uint32_t> further = {}) {
    // The two members left out of the braces take their defaults, so a row without further offsets
    // has a count of 0 and furtherOffsets() yields an empty span.
    ExeField field{line, name, league, home, read, clear, clearWidth};
    // Copies the offsets in the order given, which is also the order in which saving writes them.
    // The array has six slots and nothing here checks the count, so a row may list at most six;
    // CompetitionName of league 2 already uses all of them. A longer list needs a larger array in
    // ExeField.
    for (std::uint32_t o : further)
        field.further[field.furtherCount++] = o;
    // furtherCount, not a zero offset, marks where the used slots end.
    return field;
}
} // namespace

// clang-format off
const std::array<ExeField, kExeFieldCount> kExeCatalog = {{
    f(1,   "GameName",              0, 0x13FD80, 27,  S, 26,  {0x13FDB2, 0x1454B0}),
    f(2,   "VersionPart2",          0, 0x1406C5, 4,   S, 4,   {0x1455A0}),
    f(3,   "VersionPart3",          0, 0x1455A9, 3,   S, 3),
    f(4,   "CompetitionName",       1, 0x145264, 7,   S, 7,   {0x13FF54, 0x1401A0, 0x14022C, 0x1424C4, 0x1452F8}),
    f(5,   "CompetitionName",       2, 0x145274, 7,   S, 7,   {0x13FF84, 0x1403AC, 0x1424CC, 0x14530C, 0x140738, 0x14A870}),
    f(6,   "CompetitionName",       3, 0x145284, 7,   S, 7,   {0x13FFCC, 0x1403FC, 0x1424F0, 0x145324, 0x140778, 0x14A8AC}),
    f(7,   "CompetitionName",       4, 0x145294, 6,   S, 6,   {0x13FF9C, 0x140300, 0x1424E0, 0x145314, 0x140750, 0x14A884}),
    f(8,   "CompetitionName",       5, 0x1452A4, 6,   S, 6,   {0x13FFB4, 0x140354, 0x1424E8, 0x14531C, 0x140766, 0x14A898}),
    f(9,   "CompetitionName",       6, 0x1452B4, 8,   S, 8,   {0x13FF6C, 0x140278, 0x1424D4, 0x145300}),
    f(10,  "CompetitionName",       7, 0x1452C4, 5,   S, 5,   {0x13FFE4, 0x140458, 0x144C08, 0x14532C, 0x140790, 0x14A8C0}),
    f(11,  "CompetitionName",       8, 0x1452D4, 10,  S, 10,  {0x140014, 0x140504, 0x142508, 0x14533C, 0x1407BC, 0x14A8E4}),
    f(12,  "CompetitionName",       9, 0x1452E8, 7,   S, 7,   {0x13FFFC, 0x1404AC, 0x142500, 0x145334, 0x1407A4, 0x14A8D0}),
    f(13,  "AboutButtonName",       0, 0x140854, 11,  S, 11),
    f(14,  "CountryName",           2, 0x1440DC, 5,   Z, 5),
    f(15,  "CountryName",           3, 0x1440EC, 5,   Z, 5),
    f(16,  "CountryName",           4, 0x1440D4, 7,   Z, 7),
    f(17,  "CountryName",           5, 0x1440E4, 6,   Z, 6),
    f(18,  "CountryName",           6, 0x1440C8, 8,   Z, 8),
    f(19,  "CountryName",           7, 0x144100, 7,   Z, 7),
    f(20,  "CountryName",           8, 0x1440F4, 8,   Z, 8),
    f(21,  "CountryName",           9, 0x144108, 7,   Z, 7),
    f(22,  "AboutText",             0, 0x1408CC, 334, S, 334),
    f(23,  "AboutTitle",            0, 0x140A24, 37,  S, 37),
    f(24,  "VersionPart1",          0, 0x145598, 4,   S, 4),
    f(25,  "CupWinner",             1, 0x14EB90, 7,   Z, 7),
    f(26,  "CupWinner",             2, 0x14F450, 7,   Z, 7),
    f(27,  "CupWinner",             3, 0x14F7B0, 5,   Z, 5),
    f(28,  "CupWinner",             4, 0x14F2A4, 9,   Z, 9),
    f(29,  "CupWinner",             5, 0x14F614, 4,   Z, 4),
    f(30,  "CupWinner",             6, 0x14F0A0, 10,  Z, 10),
    f(31,  "CupWinner",             7, 0x14F934, 4,   Z, 4),
    f(32,  "CupWinner",             8, 0x14FD24, 8,   Z, 8),
    f(33,  "CupWinner",             9, 0x14FA6C, 8,   Z, 8),
    // Lines 34 to 327: the World Cup table (WcTable.h).
    f(328, "ChampionsLeagueWinner", 0, 0x14E71C, 8,   Z, 8),
    f(329, "UefaCupWinner",         0, 0x14E9EC, 7,   Z, 8),
    f(330, "CwcWinner",             0, 0x14F760, 9,   Z, 9),
    f(331, "Division1Name",         1, 0x1401B4, 16,  S, 16),
    f(332, "Division2Name",         1, 0x1401C5, 12,  S, 12),
    f(333, "Division3Name",         1, 0x1401D2, 12,  S, 12),
    f(334, "Division4Name",         1, 0x1401DF, 14,  S, 14),
    f(335, "CupName",               1, 0x1401EE, 16,  S, 16),
    f(336, "LeagueCupName",         1, 0x1401FF, 10,  S, 10),
    f(337, "Division1Name",         2, 0x1403C0, 7,   S, 7),
    f(338, "Division2Name",         2, 0x1403C8, 7,   S, 7),
    f(339, "CupName",               2, 0x1403D0, 12,  S, 12),
    f(340, "Division1Name",         3, 0x140410, 16,  S, 16),
    f(341, "Division2Name",         3, 0x140421, 16,  S, 16),
    f(342, "CupName",               3, 0x140432, 12,  S, 12),
    f(343, "Division1Name",         4, 0x140314, 10,  S, 10),
    f(344, "Division2Name",         4, 0x14031F, 10,  S, 10),
    f(345, "CupName",               4, 0x14032A, 10,  S, 10),
    f(346, "LeagueCupName",         4, 0x140335, 15,  S, 15),
    f(347, "Division1Name",         5, 0x140368, 10,  S, 10),
    f(348, "Division2Name",         5, 0x140373, 10,  S, 10),
    f(349, "CupName",               5, 0x14037E, 15,  S, 15),
    f(350, "LeagueCupName",         5, 0x14038E, 17,  S, 17),
    f(351, "Division1Name",         6, 0x140290, 16,  S, 16),
    f(352, "Division2Name",         6, 0x1402A1, 12,  S, 12),
    f(353, "Division3Name",         6, 0x1402AE, 12,  S, 12),
    f(354, "Division4Name",         6, 0x1402BB, 14,  S, 14),
    f(355, "CupName",               6, 0x1402CA, 6,   S, 6),
    f(356, "LeagueCupName",         6, 0x1402D1, 10,  S, 10),
    f(357, "Division1Name",         7, 0x14046C, 10,  S, 10),
    f(358, "Division2Name",         7, 0x140477, 10,  S, 10),
    f(359, "CupName",               7, 0x140482, 9,   S, 9),
    f(360, "Division1Name",         8, 0x14051C, 10,  S, 10),
    f(361, "Division2Name",         8, 0x140527, 10,  S, 10),
    f(362, "CupName",               8, 0x140532, 14,  S, 14),
    f(363, "Division1Name",         9, 0x1404C0, 10,  S, 10),
    f(364, "Division2Name",         9, 0x1404CB, 10,  S, 10),
    f(365, "CupName",               9, 0x1404D6, 11,  S, 11),
    f(366, "SuperCupName",          1, 0x140258, 17,  S, 16),
    f(367, "SuperCupName",          2, 0x1403DD, 17,  S, 17),
    f(368, "SuperCupName",          3, 0x14043F, 10,  S, 10),
    f(369, "SuperCupName",          7, 0x14048C, 9,   S, 9),
    f(370, "SuperCupName",          9, 0x1404EB, 9,   S, 9),
    f(371, "SuperCupTeam2",         1, 0x14EBA8, 7,   Z, 7),
    f(372, "SuperCupTeam2",         2, 0x14F478, 8,   Z, 8),
    f(373, "SuperCupTeam2",         3, 0x14F784, 11,  Z, 11),
    f(374, "SuperCupTeam2",         7, 0x14F948, 3,   Z, 3),
    f(375, "SuperCupTeam2",         8, 0x14FD04, 8,   Z, 8),
    f(376, "SuperCupTeam2",         9, 0x14FB14, 6,   Z, 6),
    f(377, "Division1Banner",       1, 0x14EE44, 16,  S, 16),
    f(378, "Division2Banner",       1, 0x14EE84, 10,  S, 10),
    f(379, "Division3Banner",       1, 0x14EF18, 10,  S, 10),
    f(380, "Division4Banner",       1, 0x14EF8C, 10,  S, 10),
    f(381, "CupBanner",             1, 0x14EB70, 16,  S, 16),
    f(382, "LeagueCupBanner",       1, 0x14EC48, 10,  S, 10),
    f(383, "SuperCupBanner",        1, 0x14EDE4, 17,  S, 17),
    f(384, "Division1Banner",       2, 0x14F510, 7,   S, 7),
    f(385, "Division2Banner",       2, 0x14F54C, 7,   S, 7),
    f(386, "CupBanner",             2, 0x14F434, 12,  S, 12),
    f(387, "SuperCupBanner",        2, 0x14F5DC, 19,  S, 19),
    f(388, "Division1Banner",       3, 0x14F7F4, 16,  S, 16),
    f(389, "Division2Banner",       3, 0x14F824, 16,  S, 16),
    f(390, "CupBanner",             3, 0x14F7A0, 12,  S, 12),
    f(391, "SuperCupBanner",        3, 0x14F74C, 19,  S, 19),
    f(392, "CupBanner",             4, 0x14F28C, 12,  S, 12),
    f(393, "LeagueCupBanner",       4, 0x14F260, 8,   S, 19),
    f(394, "CupBanner",             5, 0x14F5F4, 15,  S, 15),
    f(395, "LeagueCupBanner",       5, 0x14F694, 17,  S, 17),
    f(396, "CupBanner",             6, 0x14F084, 15,  S, 15),
    f(397, "LeagueCupBanner",       6, 0x14F0E4, 22,  S, 22),
    f(398, "Division1Banner",       7, 0x14F9D4, 18,  S, 18),
    f(399, "Division2Banner",       7, 0x14F9EC, 12,  S, 12),
    f(400, "CupBanner",             7, 0x14F918, 10,  S, 10),
    f(401, "SuperCupBanner",        7, 0x14F9AC, 20,  S, 20),
    f(402, "Division1Banner",       8, 0x14FDB0, 16,  S, 16),
    f(403, "Division2Banner",       8, 0x14FDDC, 16,  S, 16),
    f(404, "CupBanner",             8, 0x14FD58, 16,  S, 16),
    f(405, "SuperCupBanner",        8, 0x14FCF8, 9,   S, 10),
    f(406, "Division1Banner",       9, 0x14FB00, 12,  S, 12),
    f(407, "Division2Banner",       9, 0x14FB60, 13,  S, 13),
    f(408, "CupBanner",             9, 0x14FA58, 16,  S, 16),
    f(409, "SuperCupBanner",        9, 0x14FAE0, 20,  S, 16),
}};
// clang-format on

std::string ExeField::label() const {
    std::string out(name);
    // Names such as CupWinner occur once for each of the nine leagues, so the number is what tells
    // the rows apart in an error message. League 0 means not per league and adds nothing.
    if (league != 0) out += " (" + std::to_string(league) + ")";
    return out;
}

std::optional<std::size_t> findField(std::string_view name, int league) {
    for (std::size_t i = 0; i < kExeCatalog.size(); ++i)
        if (kExeCatalog[i].name == name && kExeCatalog[i].league == league) return i;
    // An empty result is an ordinary answer here, as not every league has every field:
    // LeagueCupName exists for leagues 1, 4, 5 and 6 only.
    return std::nullopt;
}

// Used where the name comes from the program's own tables or literals, as in ExeData::value and
// showLeague. A miss is therefore a programming error and is reported as std::logic_error, not as
// the DataError used for bad values.
std::size_t fieldIndex(std::string_view name, int league) {
    // The condition tests whether a position was found, not its value, so position 0, GameName,
    // counts as a hit.
    if (auto i = findField(name, league)) return *i;
    throw std::logic_error("no field " + std::string(name) + " of league " + std::to_string(league));
}

} // namespace patcher
