/*
 * Describes each record type as a flat list of columns, and reads, copies and compares fields
 * through those descriptions. A column carries its byte offset and its type or width, so the
 * functions work on an untyped record pointer; the caller must pair it with a record of the type
 * it was built from. The lists are built on first use and kept, and are handed out by columnsOf
 * and seasonColumns. layoutOf and stored relate a column to the file format of a data set.
 */
#include "RecordColumns.h"

#include "gamedata/Cp1252.h"
#include "gamedata/ManagerLayouts.h"
#include "gamedata/PlayerLayouts.h"
#include "gamedata/TeamLayouts.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace tqtool {

using namespace gamedata;

namespace {

// Column suffixes by array index, so the order must follow that of the items: index 1 is Ita here
// and Fre in the next table.
constexpr const char* kLanguageNames[] = {"UK", "Ita", "Ger", "Sp", "Fre", "Por", "Dut"};
constexpr const char* kGenderNames[] = {"Ita", "Fre", "Por"};

// Measures the distance from a real object to its member, because a member pointer does not
// convert to a byte offset. The record type must be default constructible for the static probe.
template <class R, class M> std::size_t offsetOf(M R::*member) {
    static const R probe{};
    return static_cast<std::size_t>(reinterpret_cast<const char*>(&(probe.*member)) -
                                    reinterpret_cast<const char*>(&probe));
}

// Every type but the two small unsigned ones becomes I32, which sizeOf counts as four bytes. A
// member of another width would need its own branch here and in sizeOf.
template <class M> constexpr MemberType typeOf() {
    if constexpr (std::is_same_v<M, std::uint8_t>)
        return MemberType::U8;
    else if constexpr (std::is_same_v<M, std::uint16_t>)
        return MemberType::U16;
    else
        return MemberType::I32;
}

// A column a field: texts and numbers as they are, arrays as one column an item.
struct Columns {
    std::vector<Column> all;

    // Picks one of three forms by the member's type: an integer or a text gives one column, any
    // other array one for each item. Returns the object itself so that calls can be chained.
    template <class R, class M> Columns& add(std::string_view name, M R::*member) {
        const std::size_t at = offsetOf(member);
        if constexpr (std::is_integral_v<M>) {
            // The -1 stands where an item column has its index, and header and field name are the
            // same for a whole field.
            Column c{std::string(name), name, -1, at};
            c.type = typeOf<M>();
            all.push_back(std::move(c));
        } else if constexpr (std::is_same_v<typename M::value_type, char>) {
            Column c{std::string(name), name, -1, at};
            // The width is that of the full array, with any room behind the first zero, so
            // copyField and sameField cover all of it.
            c.width = sizeof(M);
            all.push_back(std::move(c));
        } else {
            // An array of texts (languages) or of bytes (genders).
            using Item = typename M::value_type;
            // Only the length tells the two sorts of array apart: kGenders items get the gender
            // names, every other length the language names. The language table has seven entries,
            // so such an array may hold at most seven items.
            const char* const* names = std::tuple_size_v<M> == kGenders ? kGenderNames : kLanguageNames;
            for (std::size_t k = 0; k < std::tuple_size_v<M>; ++k) {
                // Items lie side by side: for an array of 20-byte language texts at offset 100, k
                // = 2 gives the suffix .Ger and offset 140, while the field name stays that of the
                // array.
                Column c{std::string(name) + "." + names[k], name, static_cast<int>(k),
                         at + k * sizeof(Item)};
                if constexpr (std::is_integral_v<Item>)
                    c.type = typeOf<Item>();
                else
                    c.width = sizeof(Item);
                all.push_back(std::move(c));
            }
        }
        return *this;
    }
};

// Takes the header from the member's spelling: .TQ_COL(P, PlayerAge) becomes .add("PlayerAge",
// &P::PlayerAge).
#define TQ_COL(R, M) add(#M, &R::M)

// The list is built at the first call and returned by reference from then on, so spans over it
// stay valid while the program runs. Its order is that of visitFields for players, and the two
// have to be kept in step by hand.
const std::vector<Column>& playerColumns() {
    using P = PlayerRecord;
    // add returns a reference to the temporary Columns, so .all is copied into the static before
    // the temporary ends with this statement.
    static const std::vector<Column> columns = Columns{}
                                                   .TQ_COL(P, PlayerFileno)
                                                   .TQ_COL(P, PlayerFirstName)
                                                   .TQ_COL(P, PlayerSecondName)
                                                   .TQ_COL(P, PlayerNation)
                                                   .TQ_COL(P, PlayerCaps)
                                                   .TQ_COL(P, PlayerGoals)
                                                   .TQ_COL(P, PlayerClub)
                                                   .TQ_COL(P, PlayerBirthdate)
                                                   .TQ_COL(P, PlayerAge)
                                                   .TQ_COL(P, PlayerUnavailable)
                                                   .TQ_COL(P, PlayerDataSet)
                                                   .TQ_COL(P, PlayerGoalkeeper)
                                                   .TQ_COL(P, PlayerSweeper)
                                                   .TQ_COL(P, PlayerDefender)
                                                   .TQ_COL(P, PlayerAnchor)
                                                   .TQ_COL(P, PlayerMidfielder)
                                                   .TQ_COL(P, PlayerSupport)
                                                   .TQ_COL(P, PlayerAttacker)
                                                   .TQ_COL(P, PLayerRight)
                                                   .TQ_COL(P, PlayerLeft)
                                                   .TQ_COL(P, PlayerCenter)
                                                   .TQ_COL(P, PlayerAbility)
                                                   .TQ_COL(P, PlayerPotential)
                                                   .TQ_COL(P, PlayerAggression)
                                                   .TQ_COL(P, PlayerBigOccasion)
                                                   .TQ_COL(P, PlayerReputation)
                                                   .TQ_COL(P, PlayerCharacter)
                                                   .TQ_COL(P, PlayerConsistency)
                                                   .TQ_COL(P, PlayerCreativity)
                                                   .TQ_COL(P, PlayerDetermination)
                                                   .TQ_COL(P, PlayerDirtyness)
                                                   .TQ_COL(P, PlayerDribbling)
                                                   .TQ_COL(P, PlayerFlair)
                                                   .TQ_COL(P, PlayerHeading)
                                                   .TQ_COL(P, PlayerInfluence)
                                                   .TQ_COL(P, PlayerInjProneness)
                                                   .TQ_COL(P, PlayerIntelligence)
                                                   .TQ_COL(P, PlayerMarking)
                                                   .TQ_COL(P, PlayerOffTheBall)
                                                   .TQ_COL(P, PlayerPace)
                                                   .TQ_COL(P, PlayerPassing)
                                                   .TQ_COL(P, PlayerPositioning)
                                                   .TQ_COL(P, PlayerSetPieces)
                                                   .TQ_COL(P, PlayerShooting)
                                                   .TQ_COL(P, PlayerStamina)
                                                   .TQ_COL(P, PlayerStrength)
                                                   .TQ_COL(P, PlayerTackling)
                                                   .TQ_COL(P, PlayerTechnique)
                                                   .TQ_COL(P, PlayerUID)
                                                   .TQ_COL(P, PlayerDateJoined)
                                                   .TQ_COL(P, PlayerContractEnds)
                                                   .TQ_COL(P, PlayerAdaptability)
                                                   .all;
    return columns;
}

// A field that is an array spreads over neighbouring columns, so a column's position need not
// equal its field's position in visitFields.
const std::vector<Column>& teamColumns() {
    using T = TeamRecord;
    static const std::vector<Column> columns = Columns{}
                                                   .TQ_COL(T, TeamLongName)
                                                   .TQ_COL(T, TeamShortName)
                                                   .TQ_COL(T, TeamUID)
                                                   .TQ_COL(T, Under21)
                                                   .TQ_COL(T, BTeam)
                                                   .TQ_COL(T, Essential)
                                                   .TQ_COL(T, TransferRecord)
                                                   .TQ_COL(T, TeamDescription)
                                                   .TQ_COL(T, TeamGender)
                                                   .TQ_COL(T, TeamNation)
                                                   .TQ_COL(T, TeamRegion)
                                                   .TQ_COL(T, TeamDeveloped)
                                                   .TQ_COL(T, TeamXCoord)
                                                   .TQ_COL(T, TeamYCoord)
                                                   .TQ_COL(T, TeamMemberOfEec)
                                                   .TQ_COL(T, TeamTCoef)
                                                   .TQ_COL(T, TeamCity)
                                                   .TQ_COL(T, TeamStadium)
                                                   .TQ_COL(T, TeamCapacity)
                                                   .TQ_COL(T, TeamSeating)
                                                   .TQ_COL(T, TeamFollowing)
                                                   .TQ_COL(T, TeamStandard)
                                                   .TQ_COL(T, TeamBlend)
                                                   .TQ_COL(T, TeamFormation)
                                                   .TQ_COL(T, TeamStyle)
                                                   .TQ_COL(T, TeamHomeCol1)
                                                   .TQ_COL(T, TeamHomeCol2)
                                                   .TQ_COL(T, TeamAwayCol1)
                                                   .TQ_COL(T, TeamAwayCol2)
                                                   .TQ_COL(T, TeamDivision)
                                                   .TQ_COL(T, TeamLastDiv)
                                                   .TQ_COL(T, TeamLastPos)
                                                   .TQ_COL(T, TeamCash)
                                                   .TQ_COL(T, TeamLeagueStd)
                                                   .TQ_COL(T, TeamTransferSys)
                                                   .all;
    return columns;
}

// Keep the order equal to that of visitFields for managers; nothing at compile time compares the
// two.
const std::vector<Column>& managerColumns() {
    using M = ManagerRecord;
    static const std::vector<Column> columns = Columns{}
                                                   .TQ_COL(M, ManagerFirstName)
                                                   .TQ_COL(M, ManagerSecondName)
                                                   .TQ_COL(M, ManagerNation)
                                                   .TQ_COL(M, ManagerYears)
                                                   .TQ_COL(M, ManagerFavoured)
                                                   .TQ_COL(M, ManagerAbility)
                                                   .TQ_COL(M, ManagerReputation)
                                                   .TQ_COL(M, ManagerFormation)
                                                   .TQ_COL(M, ManagerStyle)
                                                   .TQ_COL(M, ManagerManClub)
                                                   .TQ_COL(M, ManagerAppClub)
                                                   .TQ_COL(M, ManagerManInt)
                                                   .TQ_COL(M, ManagerAppInt)
                                                   .TQ_COL(M, ManagerPlayer)
                                                   .TQ_COL(M, ManagerUID)
                                                   .TQ_COL(M, ManagerJudgment)
                                                   .TQ_COL(M, ManagerBoardConf)
                                                   .all;
    return columns;
}

// The seasons are left out because they are a list of varying length, while a column needs a fixed
// offset; seasonColumns describes one of them. HistoryCaps and HistoryGoals are listed for every
// format, and stored tells whether a given one keeps them.
const std::vector<Column>& historyColumns() {
    using H = HistoryRecord;
    static const std::vector<Column> columns = Columns{}
                                                   .TQ_COL(H, HistoryName)
                                                   .TQ_COL(H, HistoryNation)
                                                   .TQ_COL(H, HistoryBirthdate)
                                                   .TQ_COL(H, HistoryCaps)
                                                   .TQ_COL(H, HistoryGoals)
                                                   .all;
    return columns;
}

#undef TQ_COL

// The offset is applied with no check of the type, so a record of another kind would give
// unrelated bytes.
const char* bytesOf(const void* record, const Column& c) {
    return static_cast<const char*>(record) + c.offset;
}

// Text has to be tested first, because add sets only the width of a text column and not its type.
std::size_t sizeOf(const Column& c) {
    if (c.isText()) return c.width;
    return c.type == MemberType::U8 ? 1 : c.type == MemberType::U16 ? 2 : 4;
}

} // namespace

// Compares with kindName for each kind, so the two cannot disagree. The match is exact and case
// matters: "players" is found, while "Players" and an empty name give nullopt.
std::optional<Kind> kindNamed(std::string_view name) {
    for (Kind k : {Kind::Players, Kind::Teams, Kind::Managers, Kind::Histories})
        if (name == kindName(k)) return k;
    return std::nullopt;
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Players:
        return "players";
    case Kind::Teams:
        return "teams";
    case Kind::Managers:
        return "managers";
    case Kind::Histories:
        return "histories";
    }
    // Reached only by a value that none of the cases names.
    return "";
}

// The span refers to a static list, so it may be kept. A value outside the four cases gives an
// empty span.
std::span<const Column> columnsOf(Kind kind) {
    switch (kind) {
    case Kind::Players:
        return playerColumns();
    case Kind::Teams:
        return teamColumns();
    case Kind::Managers:
        return managerColumns();
    case Kind::Histories:
        return historyColumns();
    }
    return {};
}

// Offsets count from the start of a SeasonEntry, so the accessors below need a pointer to one
// entry of Seasons and not to the history. The names are spelled out because TQ_COL is no longer
// defined at this point.
std::span<const Column> seasonColumns() {
    using S = SeasonEntry;
    static const std::vector<Column> columns = Columns{}
                                                   .add("Season", &S::Season)
                                                   .add("Club", &S::Club)
                                                   .add("Appearances", &S::Appearances)
                                                   .add("Goals", &S::Goals)
                                                   .all;
    return columns;
}

// For number columns only: the member type decides how the bytes are read, and add leaves it unset
// for a text. The 64-bit result has room for each of the three types.
std::int64_t numberOf(const void* record, const Column& c) {
    return detail::loadMember(reinterpret_cast<const std::byte*>(bytesOf(record, c)), c.type);
}

// The view points into the record and lives no longer than it does. strnlen stops at the first
// zero or at the width, so a text that fills its field needs no zero: at width 4 the bytes A, B,
// 0, x give AB, and A, B, C, D give all four.
std::string_view textOf(const void* record, const Column& c) {
    const char* p = bytesOf(record, c);
    return std::string_view(p, strnlen(p, c.width));
}

// A byte of 7 becomes "7", and a text becomes UTF-8 without the bytes behind its first zero.
std::string cellOf(const void* record, const Column& c) {
    return c.isText() ? cp1252ToUtf8(textOf(record, c)) : std::to_string(numberOf(record, c));
}

// Copies raw bytes, so a text brings along whatever lies behind its first zero. The pointers must
// be to two different records, since memcpy does not allow overlap.
void copyField(const void* from, void* to, const Column& c) {
    std::memcpy(static_cast<char*>(to) + c.offset, bytesOf(from, c), sizeOf(c));
}

// Stricter than comparing cellOf: two texts that both read AB count as different here when the
// bytes behind the zero differ.
bool sameField(const void* a, const void* b, const Column& c) {
    return std::memcmp(bytesOf(a, c), bytesOf(b, c), sizeOf(c)) == 0;
}

// A kind can have several layouts, and its own part of the format picks one. Histories have none,
// so a caller must be ready for null.
const Layout* layoutOf(Kind kind, const DataSetFormat& f) {
    switch (kind) {
    case Kind::Players:
        return &playerLayout(f.players.SingleFilePlayers, f.players.PlayerVersion);
    case Kind::Teams:
        return &teamLayout(f.teams.MultilingualTeams, f.teams.TeamDescriptions, f.teams.recordSize);
    case Kind::Managers:
        return &managerLayout(f.managers.ManagerUidForm);
    case Kind::Histories:
        return nullptr;
    }
    return nullptr;
}

// Tells whether files of this format hold the column, by a fixed answer, by the history flag or by
// a search of the layout.
bool stored(Kind kind, const DataSetFormat& format, const Column& c) {
    // Answered before any layout is searched, so this column counts as stored in every format.
    if (kind == Kind::Players && c.field == "PlayerFileno") return true;
    // With no layout to search, every history column counts as stored except the caps and goals,
    // which depend on CapsHistory.
    if (kind == Kind::Histories)
        return format.histories.CapsHistory || (c.field != "HistoryCaps" && c.field != "HistoryGoals");
    // Histories, the kind with a null layout, have returned by now, so the loop can follow the
    // pointer.
    const Layout* layout = layoutOf(kind, format);
    for (const FieldDesc& f : layout->fields) {
        // The span is the field's size in the record in memory: the width for texts and kept
        // bytes, otherwise 1, 2 or 4 by member type.
        const std::size_t span = f.encoding == Encoding::Text || f.encoding == Encoding::Kept
                                     ? f.width
                                     : (f.memberType == MemberType::U8    ? 1
                                        : f.memberType == MemberType::U16 ? 2
                                                                          : 4);
        // Tests for a range and not for an equal offset, so one layout entry can cover several
        // item columns: an entry at 100 with width 60 takes in items at 100, 120 and 140, but not
        // a column at 160.
        if (c.offset >= f.memberOffset && c.offset < f.memberOffset + span) return true;
    }
    return false;
}

} // namespace tqtool
