/*
 * Sets one attribute to one typed value in all the records of a list. A table per page ties each
 * caption to its limits and to a small setter function, and both public functions work from these
 * tables: changeAllAttribute tells whether a caption is known, and changeAllRecords picks the
 * page's table and runs the shared template changeAll. That template converts the typed text once,
 * then checks and writes record by record, directly into the tables. Nothing is rolled back, so a
 * run stopped halfway leaves the earlier records changed.
 */
#include "dbeditor/core/ChangeAll.h"

#include "dbeditor/core/CheckRange.h"
#include "dbeditor/core/IntegerText.h"
#include "gamedata/Cp1252.h"

#include <limits>
#include <span>

namespace dbeditor {

using gamedata::HistoryRecord;
using gamedata::ManagerRecord;
using gamedata::PlayerRecord;
using gamedata::TeamRecord;

namespace {

// One line of a page's table. Its setter is a plain function pointer, so a lambda used as one
// cannot capture anything.
template <class R> struct Row {
    // Its name serves both as the search key and as the name shown in the range question, so
    // renaming a caption changes both.
    ChangeAllAttribute attribute;
    // Receives both forms of the value and uses the one that fits: for a text attribute number is
    // 0, for a number attribute text is empty.
    void (*set)(R& record, std::string_view text, std::int32_t number);
};

template <auto Field, class R> void setText(R& r, std::string_view text, std::int32_t) {
    gamedata::setText(r.*Field, text);
}
// A number accepted by the range check keeps the low bits its field holds.
template <auto Field, class R> void setNumber(R& r, std::string_view, std::int32_t value) {
    using T = std::remove_reference_t<decltype(r.*Field)>;
    // Matters when the user answers Yes to a value beyond the range: in an unsigned 8-bit field,
    // 300 would be kept as 300 - 256 = 44.
    r.*Field = static_cast<T>(value);
}

// Width must be above 0, since that alone makes isText() true and sends the typed value down the
// text path.
template <auto Field, std::size_t Width, class R> constexpr Row<R> text(std::string_view name) {
    return {{name, Width}, &setText<Field, R>};
}
// The width of 0 marks the row as a number. The limits are 64-bit, although the value they are
// compared with has 32 bits.
template <auto Field, class R>
constexpr Row<R> number(std::string_view name, std::int64_t min, std::int64_t max) {
    return {{name, 0, min, max}, &setNumber<Field, R>};
}

using P = PlayerRecord;
/// The pldata file number's range ends at 2, or 3 with a third player file.
constexpr std::int64_t kLastPlayerFile = -1;

// Row order has no effect as long as captions are unique; with a duplicate the first row would
// win. Rows are found whatever the data set format is, which affects only the upper limit of
// "pldata file no".
const Row<P> kPlayerRows[] = {
    text<&P::PlayerFirstName, 30, P>("First Name"),
    text<&P::PlayerSecondName, 35, P>("Second Name"),
    text<&P::PlayerNation, 35, P>("Nation"),
    text<&P::PlayerClub, 35, P>("Club"),
    text<&P::PlayerBirthdate, 13, P>("Birthdate"),
    number<&P::PlayerAge, P>("Age", 16, 100),
    number<&P::PlayerFileno, P>("pldata file no", 1, kLastPlayerFile),
    number<&P::PlayerCaps, P>("Caps for national team", 1, 255),
    number<&P::PlayerGoals, P>("Goals for national team", 1, 255),
    number<&P::PlayerUnavailable, P>("Availability", 0, 1),
    // The single-file form shows these three in place of Availability, Data Set and Intelligence.
    text<&P::PlayerDateJoined, 10, P>("Date Joined"),
    text<&P::PlayerContractEnds, 10, P>("Contract Ends"),
    number<&P::PlayerAdaptability, P>("Adaptability", 0, 20),
    number<&P::PlayerDataSet, P>("Data Set", 0, 2),
    number<&P::PlayerGoalkeeper, P>("Goalkeeper", 0, 2),
    number<&P::PlayerSweeper, P>("Sweeper", 0, 2),
    number<&P::PlayerDefender, P>("Defender", 0, 2),
    number<&P::PlayerAnchor, P>("Anchor Man", 0, 2),
    number<&P::PlayerMidfielder, P>("Midfielder", 0, 2),
    number<&P::PlayerSupport, P>("Support Man", 0, 2),
    number<&P::PlayerAttacker, P>("Attacker", 0, 2),
    number<&P::PLayerRight, P>("Right", 0, 2),
    number<&P::PlayerLeft, P>("Left", 0, 2),
    number<&P::PlayerCenter, P>("Center", 0, 2),
    number<&P::PlayerAbility, P>("Ability", 0, 200),
    number<&P::PlayerPotential, P>("Potential", 0, 200),
    number<&P::PlayerReputation, P>("Reputation", 0, 200),
    number<&P::PlayerAggression, P>("Aggression", 0, 20),
    number<&P::PlayerBigOccasion, P>("Big Occasion", 0, 20),
    number<&P::PlayerCharacter, P>("Character", 0, 20),
    number<&P::PlayerConsistency, P>("Consistency", 0, 20),
    number<&P::PlayerCreativity, P>("Creativity", 0, 20),
    number<&P::PlayerDetermination, P>("Determination", 0, 20),
    number<&P::PlayerDirtyness, P>("Dirtyness", 0, 20),
    number<&P::PlayerDribbling, P>("Dribbling", 0, 20),
    number<&P::PlayerFlair, P>("Flair", 0, 20),
    number<&P::PlayerHeading, P>("Heading", 0, 20),
    number<&P::PlayerInfluence, P>("Influence", 0, 20),
    number<&P::PlayerInjProneness, P>("Inj.Proneness", 0, 20),
    number<&P::PlayerIntelligence, P>("Intelligence", 0, 20),
    number<&P::PlayerMarking, P>("Marking", 0, 20),
    number<&P::PlayerOffTheBall, P>("Off the ball", 0, 20),
    number<&P::PlayerPace, P>("Pace", 0, 20),
    number<&P::PlayerPassing, P>("Passing", 0, 20),
    number<&P::PlayerPositioning, P>("Positioning", 0, 20),
    number<&P::PlayerSetPieces, P>("Set pieces", 0, 20),
    number<&P::PlayerShooting, P>("Shooting", 0, 20),
    number<&P::PlayerStamina, P>("Stamina", 0, 20),
    number<&P::PlayerStrength, P>("Strength", 0, 20),
    number<&P::PlayerTackling, P>("Tackling", 0, 20),
    number<&P::PlayerTechnique, P>("Technique", 0, 20),
};

using T = TeamRecord;
// The short and long names need their own lambdas because the record holds them as arrays, of
// which only element 0 is written. Cash is checked as typed, before the division: 2500999 passes
// the range and is stored as 2500, while 999 also passes and is stored as 0.
const Row<T> kTeamRows[] = {
    {{"Short Name", 35},
     [](T& r, std::string_view t, std::int32_t) { gamedata::setText(r.TeamShortName[0], t); }},
    {{"Long Name", 35},
     [](T& r, std::string_view t, std::int32_t) { gamedata::setText(r.TeamLongName[0], t); }},
    text<&T::TeamNation, 35, T>("Nation"),
    text<&T::TeamRegion, 35, T>("Region"),
    text<&T::TeamCity, 35, T>("City"),
    text<&T::TeamStadium, 35, T>("Stadium Name"),
    number<&T::TeamCapacity, T>("Tot. Capacity", 1, 163000),
    number<&T::TeamSeating, T>("Seating", 1, 163000),
    // Cash is kept in thousands; the fraction is dropped.
    {{"Cash", 0, 1, 163000000}, [](T& r, std::string_view, std::int32_t v) { r.TeamCash = v / 1000; }},
    number<&T::TeamMemberOfEec, T>("EEC Member", 0, 1),
    number<&T::TeamXCoord, T>("X Coord.", 0, 255),
    number<&T::TeamYCoord, T>("Y Coord.", 0, 255),
    number<&T::TeamDeveloped, T>("Developed", 0, 20),
    number<&T::TeamTCoef, T>("T-Coef 89-93", 0, 163000),
    number<&T::TeamFollowing, T>("Following", 0, 255),
    number<&T::TeamStandard, T>("Standard", 0, 20),
    number<&T::TeamBlend, T>("Blend", 0, 20),
    text<&T::TeamFormation, 10, T>("Formation"),
    text<&T::TeamStyle, 10, T>("Style"),
    text<&T::TeamHomeCol1, 15, T>("1st Home Col"),
    text<&T::TeamHomeCol2, 15, T>("2nd Home Col"),
    text<&T::TeamAwayCol1, 15, T>("1st Away Col"),
    text<&T::TeamAwayCol2, 15, T>("2nd Away Col"),
    text<&T::TeamDivision, 15, T>("Division"),
    text<&T::TeamLastDiv, 15, T>("Last Division"),
    number<&T::TeamLastPos, T>("Last Position", 0, 255),
    number<&T::TeamLeagueStd, T>("League Standard", 0, 20),
    number<&T::TeamTransferSys, T>("Transfer System", 0, 255),
    number<&T::Under21, T>("Under 21", 0, 1),
    number<&T::BTeam, T>("B Team", 0, 1),
    number<&T::Essential, T>("Essential", 0, 1),
    // Apply takes any whole number here.
    number<&T::TransferRecord, T>("Transfer Rec", std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()),
};

using M = ManagerRecord;
// The club, nation and favoured rows are plain texts here: changeAll stores what was typed without
// running CheckTeamRef on it.
const Row<M> kManagerRows[] = {
    text<&M::ManagerFirstName, 20, M>("First Name"),
    text<&M::ManagerSecondName, 35, M>("Second Name"),
    text<&M::ManagerNation, 35, M>("Nation"),
    number<&M::ManagerYears, M>("Years in game", 0, 255),
    number<&M::ManagerAbility, M>("Ability", 0, 200),
    number<&M::ManagerReputation, M>("Reputation", 0, 200),
    text<&M::ManagerFormation, 10, M>("Formation"),
    text<&M::ManagerStyle, 10, M>("Style"),
    text<&M::ManagerFavoured, 35, M>("Favoured"),
    text<&M::ManagerManClub, 35, M>("Managing club"),
    text<&M::ManagerAppClub, 10, M>("Appointed club"),
    text<&M::ManagerManInt, 35, M>("Managing Int."),
    text<&M::ManagerAppInt, 10, M>("Appointed Int."),
    number<&M::ManagerPlayer, M>("Player manager", 0, 1),
    number<&M::ManagerJudgment, M>("Judgment", 0, 200),
    number<&M::ManagerBoardConf, M>("Board conf.", 0, 100),
};

using H = HistoryRecord;
// Covers only fields of the history record itself; the columns of its season lines have no row and
// so cannot be changed this way.
const Row<H> kHistoryRows[] = {
    text<&H::HistoryName, 70, H>("Name"),
    text<&H::HistoryBirthdate, 13, H>("Birth date"),
    text<&H::HistoryNation, 35, H>("Nation"),
    number<&H::HistoryCaps, H>("Int. caps", 0, 255),
    number<&H::HistoryGoals, H>("Int. goals", 0, 255),
};

// The result points into one of the constant tables above, so it stays valid after the call.
// Callers name the record type explicitly, because it cannot be deduced from an array passed for a
// span.
template <class R> const Row<R>* findRow(std::span<const Row<R>> rows, std::string_view caption) {
    for (const Row<R>& row : rows)
        if (row.attribute.name == caption) return &row;
    return nullptr;
}

// Works on a copy, since the tables are constant and shared by all formats. Text rows have a max
// of 0 and pass through unchanged. A new number row must not use -1 as a real upper limit, or it
// would be taken for the player file marker.
ChangeAllAttribute withFormat(ChangeAllAttribute a, const gamedata::DataSetFormat& format) {
    if (a.max == kLastPlayerFile) a.max = format.players.ThirdPlayerFile ? 3 : 2;
    return a;
}

// Runs in two phases: conversion, which can refuse the value while all records are still
// untouched, and then the loop over the list, which can only finish or be stopped by a No.
template <class R>
ChangeAllEnd changeAll(std::span<const Row<R>> rows, RecordTable<R>& table, const RecordList& list,
                       std::string_view caption, const std::string& typed,
                       const gamedata::DataSetFormat& format, platform::MessageService& messages,
                       platform::Progress& progress) {
    const Row<R>* row = findRow(rows, caption);
    if (!row) return ChangeAllEnd::Done; // a label of no attribute changes nothing
    const ChangeAllAttribute a = withFormat(row->attribute, format);
    // The value is checked once, before any record changes.
    std::string bytes;
    // Stays 0 for a text attribute, just as bytes stays empty for a number.
    std::int32_t number = 0;
    if (a.isText()) {
        // The typed value is UTF-8 while the records hold code page 1252, so a character without a
        // place in that code page refuses the whole run.
        auto converted = gamedata::utf8ToCp1252(typed);
        if (!converted) {
            messages.error("The value for \"" + std::string(a.name) +
                           "\" holds a character that cannot be stored in the data files (code page 1252). "
                           "No record was changed.");
            return ChangeAllEnd::Refused;
        }
        bytes = std::move(*converted);
    } else {
        // Only whether the text is an integer is decided here; the range is left to the loop.
        const auto value = parseInteger(typed);
        if (!value) {
            messages.error(conversionError(typed));
            return ChangeAllEnd::Refused;
        }
        number = *value;
    }
    // With an empty list the loop body never runs, so there is no division by zero and the result
    // is Done.
    const int count = list.size();
    // No real percentage equals -1, so the first record always sets the bar, even to 0.
    int percent = -1;
    for (int position = 0; position < count; ++position) {
        // Updates the bar only when the whole percentage changes. With 250 records the first sets
        // 0, the second changes nothing and the third sets 1 (300 / 250), so a long list causes at
        // most 101 updates.
        if ((position + 1) * 100 / count != percent) {
            percent = (position + 1) * 100 / count;
            progress.setValue(percent);
        }
        // The value is the same for each record, so one outside the range brings up the question
        // again for each of them. The check comes before the write: a No at the third record
        // leaves the first two changed and the third as it was.
        if (!a.isText() && CheckRange(messages, std::string(a.name), number, a.min, a.max) < 0)
            return ChangeAllEnd::Stopped;
        // A position in the list is not a record number; recordAt translates it, so a narrowed
        // list changes only the records it shows.
        row->set(table[list.recordAt(position)], bytes, number);
    }
    return ChangeAllEnd::Done;
}

} // namespace

// Lets a caller reject an unknown caption before asking for a value, as DataEditor::changeAll
// does. The name in the result refers to a string literal and stays valid.
std::optional<ChangeAllAttribute> changeAllAttribute(Page page, std::string_view caption,
                                                     const gamedata::DataSetFormat& format) {
    // The row type differs from page to page, so the lambda is generic and reduces each one to the
    // common attribute.
    auto found = [&](const auto* row) -> std::optional<ChangeAllAttribute> {
        if (!row) return std::nullopt;
        return withFormat(row->attribute, format);
    };
    switch (page) {
    case Page::Players:
        return found(findRow<P>(kPlayerRows, caption));
    case Page::Teams:
        return found(findRow<T>(kTeamRows, caption));
    case Page::Managers:
        return found(findRow<M>(kManagerRows, caption));
    case Page::Histories:
        return found(findRow<H>(kHistoryRows, caption));
    default:
        return std::nullopt;
    }
}

// The list must belong to the same page as the caption, because its record numbers index that
// page's table. Another page changes nothing and reports Done, just like an unknown caption.
ChangeAllEnd changeAllRecords(Page page, Tables& tables, const RecordList& list, std::string_view caption,
                              const std::string& typed, const gamedata::DataSetFormat& format,
                              platform::MessageService& messages, platform::Progress& progress) {
    switch (page) {
    case Page::Players:
        return changeAll<P>(kPlayerRows, tables.PlayerTable, list, caption, typed, format, messages,
                            progress);
    case Page::Teams:
        return changeAll<T>(kTeamRows, tables.TeamTable, list, caption, typed, format, messages, progress);
    case Page::Managers:
        return changeAll<M>(kManagerRows, tables.ManagerTable, list, caption, typed, format, messages,
                            progress);
    case Page::Histories:
        return changeAll<H>(kHistoryRows, tables.HistoryTable, list, caption, typed, format, messages,
                            progress);
    default:
        return ChangeAllEnd::Done;
    }
}

} // namespace dbeditor
