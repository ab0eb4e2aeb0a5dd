/*
 * Tables that say where each team field lies in a record of each supported size, and the choice
 * between them. Templates build the shared rows at compile time, shifted by a parameter, and
 * table::join adds what differs from size to size; each result backs one Layout in kAll. Offsets
 * count from the start of the record, so a change to one field's width or place has to be carried
 * through to the fields after it and to the record size.
 */
#include "gamedata/TeamLayouts.h"

#include "gamedata/LayoutTable.h"

#include <algorithm>

namespace gamedata {

namespace {

using T = TeamRecord;

// Single-language layout; D is 1 when it carries TeamDeveloped.
template <std::size_t D> constexpr auto singleRows() {
    // D moves every row after TeamRegion by one byte: TeamCash is at 339 in the 345-byte record
    // and at 340 in the 346-byte one. The two names have explicit rows because the record holds
    // one language here while the members have room for several; only their first 35 bytes are
    // used.
    return std::array{
        FieldDesc{"TeamLongName", 0, 35, Encoding::Text, offsetof(T, TeamLongName), MemberType::Raw},
        FieldDesc{"TeamShortName", 35, 35, Encoding::Text, offsetof(T, TeamShortName), MemberType::Raw},
        TQ_FIELD(T, TeamNation, 70, Text),
        TQ_FIELD(T, TeamRegion, 105, Text),
        TQ_FIELD(T, TeamXCoord, 140 + D, Byte),
        TQ_FIELD(T, TeamYCoord, 141 + D, Byte),
        TQ_FIELD(T, TeamMemberOfEec, 142 + D, Byte),
        TQ_FIELD(T, TeamTCoef, 143 + D, Quad),
        TQ_FIELD(T, TeamCity, 147 + D, Text),
        TQ_FIELD(T, TeamStadium, 182 + D, Text),
        TQ_FIELD(T, TeamCapacity, 217 + D, Quad),
        TQ_FIELD(T, TeamSeating, 221 + D, Quad),
        TQ_FIELD(T, TeamFollowing, 225 + D, Byte),
        TQ_FIELD(T, TeamStandard, 226 + D, Byte),
        TQ_FIELD(T, TeamBlend, 227 + D, Byte),
        TQ_FIELD(T, TeamFormation, 228 + D, Text),
        TQ_FIELD(T, TeamStyle, 238 + D, Text),
        TQ_FIELD(T, TeamHomeCol1, 248 + D, Text),
        TQ_FIELD(T, TeamHomeCol2, 263 + D, Text),
        TQ_FIELD(T, TeamAwayCol1, 278 + D, Text),
        TQ_FIELD(T, TeamAwayCol2, 293 + D, Text),
        TQ_FIELD(T, TeamDivision, 308 + D, Text),
        TQ_FIELD(T, TeamLastDiv, 323 + D, Text),
        TQ_FIELD(T, TeamLastPos, 338 + D, Byte),
        TQ_FIELD(T, TeamCash, 339 + D, Quad),
        TQ_FIELD(T, TeamLeagueStd, 343 + D, Byte),
        TQ_FIELD(T, TeamTransferSys, 344 + D, Byte),
    };
}

constexpr auto kD0 = singleRows<0>();
// Offset 140 is the gap that singleRows<1> leaves between TeamRegion (105 to 139) and TeamXCoord
// (141).
constexpr auto kD1 = table::join(singleRows<1>(), std::array{TQ_FIELD(T, TeamDeveloped, 140, Byte)});
// The kept row runs from the byte after TeamTransferSys to the end of the record: 345 + 11 = 356,
// and below 346 + 12 = 358, 346 + 15 = 361 and 346 + 25 = 371.
constexpr auto k356 = table::join(kD0, std::array{TQ_KEPT(T, 345, 11)});
constexpr auto k358 = table::join(kD1, std::array{TQ_KEPT(T, 346, 12)});
constexpr auto k361 = table::join(kD1, std::array{TQ_KEPT(T, 346, 15)});
constexpr auto k371 = table::join(kD1, std::array{TQ_KEPT(T, 346, 25)});

// Names (and descriptions) of language k at the start of a multilingual record, `stride` bytes a language.
template <std::size_t Stride, bool Descriptions> constexpr auto languageRows() {
    constexpr std::size_t perLanguage = Descriptions ? 3 : 2;
    std::array<FieldDesc, kLanguages * perLanguage> rows{};
    for (std::size_t k = 0; k < kLanguages; ++k) {
        // The first 4 bytes hold TeamUID. With a stride of 70, language 1 has its long name at 74
        // and its short name at 109, and both go 35 bytes into their members. The languages share
        // the same field names, so a name does not identify a single row.
        const std::size_t at = 4 + Stride * k;
        rows[k * perLanguage] = {"TeamLongName", at, 35, Encoding::Text, offsetof(T, TeamLongName) + 35 * k,
                                 MemberType::Raw};
        rows[k * perLanguage + 1] = {
            "TeamShortName", at + 35, 35, Encoding::Text, offsetof(T, TeamShortName) + 35 * k,
            MemberType::Raw};
        if constexpr (Descriptions)
            rows[k * perLanguage + 2] = {
                "TeamDescription", at + 70, 35, Encoding::Text, offsetof(T, TeamDescription) + 35 * k,
                MemberType::Raw};
    }
    return rows;
}

// The fields after the names; B is where TeamNation starts.
template <std::size_t B> constexpr auto multilingualRows() {
    // B follows the language block: 494 = 4 + 7 * 70 and 739 = 4 + 7 * 105. The last field, 4
    // bytes at B + 278, ends at B + 282: that is 776 for the first, and 1021 for the second, where
    // TeamGender's 3 bytes complete 1024.
    return std::array{
        TQ_FIELD(T, TeamUID, 0, Quad),
        TQ_FIELD(T, TeamNation, B, Text),
        TQ_FIELD(T, TeamRegion, B + 35, Text),
        TQ_FIELD(T, TeamDeveloped, B + 70, Byte),
        TQ_FIELD(T, TeamXCoord, B + 71, Byte),
        TQ_FIELD(T, TeamYCoord, B + 72, Byte),
        TQ_FIELD(T, TeamMemberOfEec, B + 73, Byte),
        TQ_FIELD(T, TeamTCoef, B + 74, Quad),
        TQ_FIELD(T, TeamCity, B + 78, Text),
        TQ_FIELD(T, TeamStadium, B + 113, Text),
        TQ_FIELD(T, TeamCapacity, B + 148, Quad),
        TQ_FIELD(T, TeamSeating, B + 152, Quad),
        TQ_FIELD(T, TeamFollowing, B + 156, Byte),
        TQ_FIELD(T, TeamStandard, B + 157, Byte),
        TQ_FIELD(T, TeamBlend, B + 158, Byte),
        TQ_FIELD(T, TeamFormation, B + 159, Text),
        TQ_FIELD(T, TeamStyle, B + 169, Text),
        TQ_FIELD(T, TeamHomeCol1, B + 179, Text),
        TQ_FIELD(T, TeamHomeCol2, B + 194, Text),
        TQ_FIELD(T, TeamAwayCol1, B + 209, Text),
        TQ_FIELD(T, TeamAwayCol2, B + 224, Text),
        TQ_FIELD(T, TeamDivision, B + 239, Text),
        TQ_FIELD(T, TeamLastDiv, B + 254, Text),
        TQ_FIELD(T, TeamLastPos, B + 269, Byte),
        TQ_FIELD(T, TeamCash, B + 270, Quad),
        TQ_FIELD(T, TeamLeagueStd, B + 274, Byte),
        TQ_FIELD(T, Under21, B + 275, Byte),
        TQ_FIELD(T, BTeam, B + 276, Byte),
        TQ_FIELD(T, Essential, B + 277, Byte),
        TQ_FIELD(T, TransferRecord, B + 278, Quad),
    };
}

constexpr auto k776 = table::join(multilingualRows<494>(), languageRows<70, false>());
constexpr auto k1024 = table::join(
    multilingualRows<739>(), languageRows<105, true>(),
    std::array{FieldDesc{"TeamGender", 1021, 3, Encoding::Text, offsetof(T, TeamGender), MemberType::Raw}});

const Layout kL345{"tmdata 345 bytes", 345, kD0};
const Layout kL346{"tmdata 346 bytes", 346, kD1};
const Layout kL356{"tmdata 356 bytes", 356, k356};
const Layout kL358{"tmdata 358 bytes", 358, k358};
const Layout kL361{"tmdata 361 bytes", 361, k361};
const Layout kL371{"tmdata 371 bytes", 371, k371};
const Layout kL776{"tmdata 776 bytes, multilingual", 776, k776};
const Layout kL1024{"tmdata 1024 bytes, multilingual with descriptions", 1024, k1024};

const Layout* const kAll[] = {&kL345, &kL346, &kL356, &kL358, &kL361, &kL371, &kL776, &kL1024};

} // namespace

// The flags win over the size: multilingual teams get one of two layouts whatever recordSize says.
// Otherwise the size must match exactly, and one that matches no entry, such as 350, gets the
// 345-byte layout.
const Layout& teamLayout(bool multilingualTeams, bool teamDescriptions, std::size_t recordSize) {
    if (multilingualTeams) return teamDescriptions ? kL1024 : kL776;
    for (const Layout* l : kAll)
        if (l->recordSize == recordSize) return *l;
    return kL345;
}

// Goes by the rows themselves; the 345-byte and 356-byte layouts are the ones without the field.
bool teamLayoutHasDeveloped(const Layout& layout) {
    return std::any_of(layout.fields.begin(), layout.fields.end(),
                       [](const FieldDesc& f) { return f.name == "TeamDeveloped"; });
}

std::span<const Layout* const> allTeamLayouts() {
    return kAll;
}

} // namespace gamedata
