// The command line as scripts meet it: exit statuses, and nothing on stdout when a command fails.
#include "SavegameSlot.h"
#include "TempDir.h"

#include "gamedata/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

using fixtures::TempDir;

struct Outcome {
    int status;
    std::string out, err;
};

Outcome tqtool(const TempDir& dir, const std::string& args) {
    const auto out = dir / "stdout.txt", err = dir / "stderr.txt";
    const std::string command = std::string("'") + TQTOOL_PATH + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    auto text = [](const std::filesystem::path& p) {
        const auto bytes = gamedata::readFile(p);
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    };
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text(out), text(err)};
}

TEST(SavegameCommandLine, ExitStatusesAndStreams) {
    TempDir game, io;
    fixtures::writeSlotIndex(game.path(), {"One", "", "", "", "", "", ""});
    auto tables = fixtures::makeSlotTables({30, 6, 4, 2});
    fixtures::writeSlot(game.path(), 1, tables);
    tables.teams.records[1].block.setByte(savegame::teamField::SquadCount, 0); // its players are now in no squad
    fixtures::writeSlot(game.path(), 2, tables);
    const std::string g = "'" + game.path().string() + "'";

    struct Case {
        const char* args;
        int status;
        bool printsOut;
    };
    const Case cases[] = {
        {"savegame slots", 0, true},
        {"savegame dump {} 1 players", 0, true},
        {"savegame check {} 1", 0, true},
        {"savegame check {} 2", 1, true},
        {"savegame check {} 3", 2, false},
        {"savegame dump {} 3 teams", 1, false},
        {"savegame resave {} 4", 1, false},
        {"savegame dump {} 1 stadiums", 1, false},
    };
    for (const auto& c : cases) {
        std::string args = c.args;
        if (const auto at = args.find("{}"); at != std::string::npos) args.replace(at, 2, g);
        else args += " " + g;
        const Outcome r = tqtool(io, args);
        EXPECT_EQ(r.status, c.status) << args << "\n" << r.err;
        EXPECT_EQ(!r.out.empty(), c.printsOut) << args;
        EXPECT_EQ(r.err.empty(), c.status == 0 || (c.status == 1 && c.printsOut)) << args << "\n" << r.err;
        if (!c.printsOut) {
            EXPECT_NE(r.err.find("tqtool: "), std::string::npos) << r.err;
        }
    }
}

} // namespace
