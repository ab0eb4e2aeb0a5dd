/*
 * Writes savegame records as compact JSON by appending to one string, with no document tree in
 * between. Each appendJson overload creates an Obj on the buffer and chains calls that read the
 * record's block at named offsets; the order of the calls is the order of the keys. Braces follow
 * object lifetime: the constructor opens and the destructor closes, so the buffer holds a complete
 * object only once the function has returned. Texts pass through cp1252ToUtf8 and
 * appendJsonString.
 */
#include "SavegameJson.h"

#include "gamedata/Cp1252.h"

#include <array>
#include <charconv>
#include <initializer_list>

namespace tqtool {

using namespace savegame;

namespace {

/// Writes one compact object: {"key":value,...}. Nested objects and arrays open and close in order.
class Obj {
  public:
    explicit Obj(std::string& out) : out_(out) { out_ += '{'; }
    // Closing in the destructor means a nested Obj must be gone before its parent writes again;
    // object() ensures this by keeping it local.
    ~Obj() { out_ += '}'; }
    // A copy would write a second closing brace.
    Obj(const Obj&) = delete;
    Obj& operator=(const Obj&) = delete;

    Obj& num(const char* key, std::int64_t v) {
        name(key);
        appendNumber(out_, v);
        return *this;
    }
    Obj& flag(const char* key, bool v) {
        name(key);
        out_ += v ? "true" : "false";
        return *this;
    }
    // Takes the stored code page 1252 bytes and converts them before escaping, because
    // appendJsonString expects UTF-8.
    Obj& text(const char* key, const std::string& cp1252) {
        name(key);
        appendJsonString(out_, gamedata::cp1252ToUtf8(cp1252));
        return *this;
    }
    /// A nested object filled by `fill(Obj&)`.
    template <class Fill> Obj& object(const char* key, Fill fill) {
        name(key);
        // inner has its own first_ flag, so the nested keys start without a comma and the parent's
        // state is untouched.
        Obj inner(out_);
        fill(inner);
        return *this;
    }
    /// An array of `count` items written by `item(i)`.
    template <class Item> Obj& array(const char* key, int count, Item item) {
        name(key);
        out_ += '[';
        for (int i = 0; i < count; ++i) {
            if (i > 0) out_ += ',';
            // item must append exactly one value to the same buffer; the commas belong to this
            // loop, and a count of 0 gives [].
            item(i);
        }
        out_ += ']';
        return *this;
    }
    std::string& out() { return out_; }

    static void appendNumber(std::string& out, std::int64_t v) {
        // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars has
        // room for any v; it writes no terminator, hence the append up to end.
        std::array<char, 24> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v).ptr;
        out.append(buffer.data(), end);
    }

  private:
    // Puts the comma before each key but the first. The key goes out unescaped, so it must be a
    // plain literal without quotes or backslashes.
    void name(const char* key) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
    }
    std::string& out_;
    bool first_ = true;
};

template <std::size_t N>
void date(Obj& o, const char* key, const FixedBlock<N>& b, std::size_t at, int yearBase) {
    // Day, month and year are three bytes in a row from at. With a base of 1900 a year byte of 75
    // gives 1975; a base of 0 writes the byte as stored.
    o.object(key, [&](Obj& d) {
        d.num("day", b.byte(at)).num("month", b.byte(at + 1)).num("year", b.byte(at + 2) + yearBase);
    });
}

void statsRow(Obj& o, const char* key, const FixedBlock<TPlayer::kBlock>& b, std::size_t at, bool dsp) {
    using namespace playerField::stats;
    // The field offsets count from the start of a row, so one function serves the domestic,
    // European and international rows, told apart by at.
    o.object(key, [&](Obj& s) {
        s.num("apps", b.byte(at + Apps))
            .num("goals", b.byte(at + Goals))
            .num("assists", b.byte(at + Assists));
        s.num("ratingSum", b.word(at + RatingSum)).num("manOfTheMatch", b.byte(at + ManOfTheMatch));
        s.num("yellow", b.byte(at + Yellow)).num("red", b.byte(at + Red));
        if (dsp) s.num("dsp", b.byte(at + Dsp));
    });
}

} // namespace

void appendJsonString(std::string& out, std::string_view utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would count as control
        // characters in the comparison with 0x20; as unsigned values they pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20) {
                out += "\\u00";
                out += kHex[u >> 4];
                out += kHex[u & 15];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void appendJson(std::string& out, const TPlayer& p) {
    using namespace playerField;
    const auto& b = p.block;
    // The names are matched to Position by index, so they must stay in the order of its values.
    static constexpr std::array<const char*, kPositionCount> kPositions = {
        "goalkeeper", "sweeper",  "defender", "anchor", "midfielder",
        "support",    "attacker", "right",    "left",   "centre"};
    static constexpr std::array<const char*, 11> kFlags = {"winBonus",
                                                           "goalBonus",
                                                           "promotionBonus",
                                                           "domesticTrophyBonus",
                                                           "europeanTrophyBonus",
                                                           "bigClubRelease",
                                                           "relegationRelease",
                                                           "nonPromotionRelease",
                                                           "freeTransferOnExpiry",
                                                           "managerJobRelease",
                                                           "outOfContract"};
    Obj o(out);
    o.num("number", p.number).text("firstName", p.firstName()).text("lastName", p.lastName());
    o.num("nationality", b.word(Nationality))
        .num("caps", b.byte(Caps))
        .num("internationalGoals", b.byte(InternationalGoals));
    o.num("club", b.word(Club));
    date(o, "birthDate", b, BirthDate, 1900);
    o.object("ratings", [&](Obj& r) {
        for (int i = 0; i < kPositionCount; ++i)
            r.num(kPositions[static_cast<std::size_t>(i)], rating(p, static_cast<Position>(i)));
    });
    o.num("ability", b.byte(Ability))
        .num("potential", b.byte(Potential))
        .num("reputation", b.byte(Reputation));
    o.num("unknown1", b.byte(Unknown1)).num("talent", b.byte(Talent)).num("unknown2", b.byte(Unknown2));
    o.num("unknown3", b.byte(Unknown3)).num("wages", b.money(Wages));
    date(o, "joinDate", b, JoinDate, 1900);
    date(o, "contractExpiry", b, ContractExpiry, 1900);
    // The flags lie one after another from WinBonus, in the order of kFlags: i = 10 reads WinBonus
    // + 10 for outOfContract. Moving a name in the list would put it on another flag.
    for (std::size_t i = 0; i < kFlags.size(); ++i)
        o.flag(kFlags[i], b.flag(WinBonus + i));
    o.num("value", b.money(Value))
        .num("transferStatus", b.byte(TransferStatus))
        .flag("workPermit", b.flag(WorkPermit));
    o.num("condition", b.byte(Condition)).num("injury", b.byte(Injury)).num("periodOut", b.word(PeriodOut));
    o.num("domesticBans", b.byte(DomesticBans));
    date(o, "domesticSuspension", b, DomesticSuspension, 0);
    o.num("europeanBans", b.byte(EuropeanBans)).num("internationalBans", b.byte(InternationalBans));
    // Array items have no key, so the numbers go straight to the buffer; only the position in the
    // array tells the skills apart.
    o.array("skills", kSkillCount,
            [&](int k) { Obj::appendNumber(o.out(), b.byte(Skills + static_cast<std::size_t>(k))); });
    statsRow(o, "domesticStats", b, DomesticStats, true);
    statsRow(o, "europeanStats", b, EuropeanStats, false);
    statsRow(o, "internationalStats", b, InternationalStats, false);
}

void appendJson(std::string& out, const TTeam& t) {
    using namespace teamField;
    const auto& b = t.block;
    Obj o(out);
    o.num("number", t.number);
    // strings holds the five names first, then the area at 5 and the stadium at 6.
    o.array("names", 5, [&](int k) {
        appendJsonString(o.out(), gamedata::cp1252ToUtf8(t.strings[static_cast<std::size_t>(k)]));
    });
    o.text("area", t.strings[5]).text("stadium", t.strings[6]);
    o.num("nation", b.word(Nation))
        .flag("nationalTeam", b.byte(NationalTeam) != 0)
        .num("manager", b.word(Manager));
    // The four shirt and shorts bytes are shifted down by 127: a stored 130 is written as 3.
    o.num("homeShirt", b.byte(HomeShirt) - 127).num("homeShorts", b.byte(HomeShorts) - 127);
    o.num("awayShirt", b.byte(AwayShirt) - 127).num("awayShorts", b.byte(AwayShorts) - 127);
    o.num("popularity", b.byte(Popularity)).num("flexibility", b.byte(Flexibility));
    o.num("capacity", b.u24(Capacity)).num("seaters", b.u24(Seaters)).num("supporters", b.byte(Supporters));
    o.num("bTeam", b.word(BTeam)).num("startingBalance", b.money(StartingBalance));
    // squadEntry counts from 1 while the array counts from 0, hence k + 1; an empty squad gives
    // [].
    o.array("squad", t.squadCount(), [&](int k) { Obj::appendNumber(o.out(), t.squadEntry(k + 1)); });
    o.object("income", [&](Obj& i) {
        i.num("seasonTickets", b.money(Incomes[0])).num("gateReceipts", b.money(Incomes[1]));
        i.num("tvPrizes", b.money(Incomes[2]))
            .num("playerSales", b.money(Incomes[3]))
            .num("other", b.money(Incomes[4]));
    });
    o.object("expenditure", [&](Obj& e) {
        e.num("playerWages", b.money(Expenditures[0])).num("playerBonuses", b.money(Expenditures[1]));
        e.num("playerPurchases", b.money(Expenditures[2])).num("otherCosts", b.money(Expenditures[3]));
    });
}

void appendJson(std::string& out, const TManager& m) {
    using namespace managerField;
    const auto& b = m.block;
    Obj o(out);
    o.num("number", m.number).text("firstName", m.firstName()).text("lastName", m.lastName());
    o.num("nationality", b.word(Nationality)).num("club", b.word(Club)).num("country", b.word(Country));
    o.num("years", b.byte(Years)).num("reputation", b.byte(Reputation));
}

void appendJson(std::string& out, const TRule& r) {
    using namespace ruleField;
    const auto& b = r.block;
    Obj o(out);
    o.num("number", r.number);
    o.array("strings", TRule::kStrings, [&](int k) {
        appendJsonString(o.out(), gamedata::cp1252ToUtf8(r.strings[static_cast<std::size_t>(k)]));
    });
    // strings[3] gets a key of its own besides the array above.
    o.text("name", r.strings[3]);
    o.num("qualifyBonus", b.money(QualifyBonus)).num("winBonus", b.money(WinBonus));
    o.num("positionBonus", b.money(PositionBonus)).num("cupBonus", b.money(CupBonus));
    o.num("subsNamed", b.byte(SubsNamed)).num("subsUsed", b.byte(SubsUsed));
    o.num("foreignersNamed", b.byte(ForeignersNamed)).num("foreignersUsed", b.byte(ForeignersUsed));
}

} // namespace tqtool
