/*
 * Flattens a record into one byte string, so that a Find is a single substring search instead of a
 * comparison per field. Each overload fixes the order of its record's fields, and small helpers
 * append texts at full width and numbers in decimal. Nothing separates neighbouring numbers, so 12
 * followed by 3 is also found as "123"; changing the order of fields changes which searches match.
 * The upper-casing at the end is a separate step that the caller applies to the finished key.
 */
#include "dbeditor/core/SearchKeys.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace dbeditor {

namespace {

template <std::size_t N> void field(std::string& key, const gamedata::Text<N>& text) {
    // Copies N bytes whatever the text's length: "ABC" in a field of 5 adds three letters and two
    // zero bytes.
    key.append(text.data(), N);
}

void number(std::string& key, long long value) {
    // A 64-bit number takes at most 20 characters with its sign, so to_chars cannot run out of
    // room and its error code needs no check.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    key.append(digits, end);
}

// Most numbers of a key are bytes: their decimal texts are made once, at compile time (a Find walks 20000
// records of 30 numbers).
struct ByteTexts {
    // Up to three digits per value, left-aligned and without a terminator; length says how many of
    // them count.
    std::array<std::array<char, 3>, 256> digits{};
    std::array<std::uint8_t, 256> length{};
};

constexpr ByteTexts makeByteTexts() {
    ByteTexts t;
    for (int v = 0; v < 256; ++v) {
        const auto i = static_cast<std::size_t>(v);
        int n = 0;
        // The digits are written from the left without leading zeros: 207 gives '2', '0', '7' and
        // length 3, while 7 gives only '7' and length 1.
        if (v >= 100) t.digits[i][static_cast<std::size_t>(n++)] = static_cast<char>('0' + v / 100);
        if (v >= 10) t.digits[i][static_cast<std::size_t>(n++)] = static_cast<char>('0' + v / 10 % 10);
        t.digits[i][static_cast<std::size_t>(n++)] = static_cast<char>('0' + v % 10);
        t.length[i] = static_cast<std::uint8_t>(n);
    }
    return t;
}

constexpr ByteTexts kByteTexts = makeByteTexts();

// Chosen for byte fields. An int argument would convert equally well to either overload and be
// ambiguous, which is why wider fields are cast to long long at the call.
void number(std::string& key, std::uint8_t value) {
    key.append(kByteTexts.digits[value].data(), kByteTexts.length[value]);
}

} // namespace

void appendSearchKey(std::string& key, const gamedata::PlayerRecord& r) {
    field(key, r.PlayerFirstName);
    field(key, r.PlayerSecondName);
    field(key, r.PlayerNation);
    field(key, r.PlayerBirthdate);
    field(key, r.PlayerClub);
    for (std::uint8_t v : {r.PlayerAge, r.PlayerCaps, r.PlayerGoals, r.PlayerAbility})
        number(key, v);
    // Stands apart from the loops because a braced list needs a single element type, and this
    // value goes through the long long overload.
    number(key, static_cast<long long>(r.PlayerPotential));
    for (std::uint8_t v :
         {r.PlayerAggression,   r.PlayerBigOccasion,  r.PlayerReputation,    r.PlayerCharacter,
          r.PlayerConsistency,  r.PlayerCreativity,   r.PlayerDetermination, r.PlayerDirtyness,
          r.PlayerDribbling,    r.PlayerFlair,        r.PlayerHeading,       r.PlayerInfluence,
          r.PlayerInjProneness, r.PlayerIntelligence, r.PlayerMarking,       r.PlayerOffTheBall,
          r.PlayerPace,         r.PlayerPassing,      r.PlayerPositioning,   r.PlayerSetPieces,
          r.PlayerShooting,     r.PlayerStamina,      r.PlayerStrength,      r.PlayerTackling,
          r.PlayerTechnique})
        number(key, v);
}

void appendSearchKey(std::string& key, const gamedata::TeamRecord& r) {
    field(key, r.TeamShortName[0]);
    field(key, r.TeamLongName[0]);
    field(key, r.TeamNation);
    field(key, r.TeamRegion);
    field(key, r.TeamCity);
    field(key, r.TeamStadium);
    number(key, static_cast<long long>(r.TeamCapacity));
    number(key, static_cast<long long>(r.TeamSeating));
    // Widened before the multiplication, so a large amount cannot overflow an int: 3000000 becomes
    // 3000000000, which is past the 32-bit signed range.
    number(key, static_cast<long long>(r.TeamCash) * 1000);
    number(key, r.TeamXCoord);
    number(key, r.TeamYCoord);
    number(key, static_cast<long long>(r.TeamTCoef));
    for (std::uint8_t v : {r.TeamDeveloped, r.TeamFollowing, r.TeamStandard, r.TeamBlend})
        number(key, v);
    field(key, r.TeamFormation);
    field(key, r.TeamStyle);
    field(key, r.TeamHomeCol1);
    field(key, r.TeamHomeCol2);
    field(key, r.TeamAwayCol1);
    field(key, r.TeamAwayCol2);
    field(key, r.TeamDivision);
    field(key, r.TeamLastDiv);
    number(key, r.TeamLastPos);
    number(key, r.TeamLeagueStd);
    number(key, r.TeamTransferSys);
}

void appendSearchKey(std::string& key, const gamedata::ManagerRecord& r) {
    field(key, r.ManagerFirstName);
    field(key, r.ManagerSecondName);
    field(key, r.ManagerNation);
    number(key, r.ManagerYears);
    field(key, r.ManagerFavoured);
    number(key, static_cast<long long>(r.ManagerAbility));
    number(key, static_cast<long long>(r.ManagerReputation));
    field(key, r.ManagerFormation);
    field(key, r.ManagerStyle);
    field(key, r.ManagerManClub);
    field(key, r.ManagerAppClub);
    field(key, r.ManagerManInt);
    field(key, r.ManagerAppInt);
}

void appendSearchKey(std::string& key, const gamedata::HistoryRecord& r) {
    field(key, r.HistoryName);
    field(key, r.HistoryBirthdate);
    field(key, r.HistoryNation);
    // Walks the whole of Seasons without testing whether a season is filled in.
    for (const auto& season : r.Seasons) {
        field(key, season.Club);
        number(key, season.Appearances);
        number(key, season.Goals);
    }
}

void upperCaseAsciiInPlace(std::string& text) {
    // Eight bytes at a time: a byte below 0x80 from 'a' to 'z' loses its 0x20 bit; no sum carries into the
    // next byte.
    constexpr std::uint64_t ones = 0x0101010101010101u;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t x;
        // memcpy allows any alignment. Byte order does not matter, as each byte is handled within
        // its own eight bits.
        std::memcpy(&x, text.data() + i, 8);
        // With the top bits cleared, the largest sum below is 0x7F + 0x1F = 0x9E, which still fits
        // in its byte.
        const std::uint64_t low7 = x & (ones * 0x7F);
        // Adds 0x1F, so the top bit comes on from 'a' upwards: 0x61 gives 0x80, 0x60 only 0x7F.
        const std::uint64_t atLeastA = low7 + ones * (0x80 - 'a');
        // Adds 5, so the top bit comes on just past 'z': 0x7A gives 0x7F, 0x7B gives 0x80.
        const std::uint64_t aboveZ = low7 + ones * (0x80 - 'z' - 1);
        // The ~x term drops bytes from 0x80 up: 0xE1 without its top bit looks like 'a' but must
        // stay as it is.
        const std::uint64_t lower = atLeastA & ~aboveZ & ~x & (ones * 0x80);
        // Shifts each 0x80 flag to 0x20 in the same byte; the XOR then turns 0x61 into 0x41.
        x ^= lower >> 2;
        std::memcpy(text.data() + i, &x, 8);
    }
    // The up to seven bytes left over, by the same rule.
    for (; i < text.size(); ++i)
        if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - ('a' - 'A'));
}

} // namespace dbeditor
