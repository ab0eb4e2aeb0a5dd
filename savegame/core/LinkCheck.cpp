/*
 * Cross-checks the reference words in a slot's three tables and returns a text line for each link
 * that fails. A Checker borrows the player, team and manager vectors, walks them in that order and
 * appends to one shared list, so the order of the walks is the order of the report. Player-squad
 * and team-manager links are tested from both ends, so one mismatch can give a line from each
 * record. A word is range-checked before it is used as an index, and the tables are only read.
 */
#include "savegame/core/LinkCheck.h"

#include "gamedata/Cp1252.h"

namespace savegame {

namespace {

// Keeps references into the SlotTables it was given, so that object must outlive it. Links are
// used as vector positions and also compared with `number`, so a record's number has to equal its
// position.
class Checker {
  public:
    explicit Checker(const SlotTables& t)
        : players_(t.players.records), teams_(t.teams.records), managers_(t.managers.records) {}

    std::vector<std::string> run() {
        for (const TPlayer& p : players_)
            player(p);
        for (const TTeam& t : teams_)
            team(t);
        for (const TManager& m : managers_)
            manager(m);
        // Moves the collected lines out, so a Checker serves for one run; checkLinks makes a new
        // one per call.
        return std::move(lines_);
    }

  private:
    template <class R> static std::string who(const char* kind, const R& r) {
        return std::string(kind) + " " + std::to_string(r.number) + " (" +
               gamedata::cp1252ToUtf8(r.displayText()) + ")";
    }
    // This and managerText index without a bounds test, so callers check the number first.
    std::string teamText(unsigned t) const { return who("team", teams_[t]); }
    std::string managerText(unsigned m) const { return who("manager", managers_[m]); }

    /// Whether `word` names a record of a table of `size`; reports it otherwise. kNone is none where allowed.
    /// `owner` names the record only when a line is written, since almost every link holds.
    template <class Owner>
    bool inRange(const Owner& owner, const std::string& field, unsigned word, std::size_t size,
                 const char* table, bool noneAllowed) {
        // False here means there is nothing to follow, so callers stop without a line being
        // written.
        if (noneAllowed && word == kNone) return false;
        // With 500 teams, word 499 passes and word 500 is reported.
        if (word < size) return true;
        lines_.push_back(owner() + ": " + field + " " + std::to_string(word) + " is past the end of the " +
                         table + " table (" + std::to_string(size) + " " + table + ")");
        return false;
    }

    // Squad entries count from 1; an empty squad gives false.
    static bool holds(const TTeam& t, unsigned player) {
        for (int k = 1; k <= t.squadCount(); ++k)
            if (t.squadEntry(k) == player) return true;
        return false;
    }

    void player(const TPlayer& p) {
        const auto me = [&] { return who("player", p); };
        inRange(me, "nationality", p.block.word(playerField::Nationality), teams_.size(), "teams", false);
        const unsigned club = p.block.word(playerField::Club);
        // A club past the end has just been reported and cannot index teams_, so the squad test is
        // skipped.
        if (!inRange(me, "club", club, teams_.size(), "teams", false)) return;
        // Club word 0 outside team 0's squad is how a sacked player is left: released, not broken.
        if (!holds(teams_[club], p.number) && club != 0)
            lines_.push_back(me() + ": his club is " + teamText(club) + ", whose squad does not list him");
    }

    void team(const TTeam& t) {
        const auto me = [&] { return who("team", t); };
        const auto& b = t.block;
        inRange(me, "nation", b.word(teamField::Nation), teams_.size(), "teams", true);
        inRange(me, "B-team", b.word(teamField::BTeam), teams_.size(), "teams", true);
        if (t.squadCount() > kSquadLimit)
            lines_.push_back(me() + ": squad count " + std::to_string(t.squadCount()) + " is over " +
                             std::to_string(kSquadLimit));
        // A squad over the limit is still walked to its stored count.
        for (int k = 1; k <= t.squadCount(); ++k) {
            const unsigned entry = t.squadEntry(k);
            // Tested here first so that the field text is built only for a bad entry; inRange then
            // writes the line.
            if (entry >= players_.size()) {
                inRange(me, "squad entry " + std::to_string(k) + ", player", entry, players_.size(),
                        "players", false);
                continue;
            }
            const TPlayer& p = players_[entry];
            const unsigned club = p.block.word(playerField::Club);
            // This also catches what player() lets through: a player with club word 0 who is
            // listed in team 7's squad is reported here.
            if (club != t.number)
                lines_.push_back(me() + ": squad entry " + std::to_string(k) + " is " + who("player", p) +
                                 ", whose club is " +
                                 (club < teams_.size() ? teamText(club) : std::to_string(club)));
        }
        const unsigned m = b.word(teamField::Manager);
        if (!inRange(me, "manager", m, managers_.size(), "managers", true)) return;
        const auto& mb = managers_[m].block;
        // One matching word is enough, since a manager can have a club and a country at once.
        if (mb.word(managerField::Club) != t.number && mb.word(managerField::Country) != t.number)
            lines_.push_back(me() + ": its manager is " + managerText(m) +
                             ", whose club and country are other teams");
    }

    void manager(const TManager& m) {
        const auto me = [&] { return who("manager", m); };
        inRange(me, "nationality", m.block.word(managerField::Nationality), teams_.size(), "teams", false);
        for (const auto& [word, field] :
             {std::pair{managerField::Club, "club"}, std::pair{managerField::Country, "country"}}) {
            const unsigned t = m.block.word(word);
            if (!inRange(me, field, t, teams_.size(), "teams", true)) continue;
            const unsigned back = teams_[t].block.word(teamField::Manager);
            // The team must name this very manager. None, another manager and a number past the
            // table's end are all reported, and only a number within the table is looked up for
            // its name.
            if (back == m.number) continue;
            lines_.push_back(me() + ": his " + field + " is " + teamText(t) + ", whose manager is " +
                             (back == kNone             ? std::string("none")
                              : back < managers_.size() ? managerText(back)
                                                        : std::to_string(back)));
        }
    }

    const std::vector<TPlayer>& players_;
    const std::vector<TTeam>& teams_;
    const std::vector<TManager>& managers_;
    std::vector<std::string> lines_;
};

} // namespace

std::vector<std::string> checkLinks(const SlotTables& tables) {
    return Checker(tables).run();
}

} // namespace savegame
