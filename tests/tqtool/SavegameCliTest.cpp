// The command line as scripts meet it: exit statuses, and nothing on stdout when a command fails.
#include "DemoFolder.h"
#include "InterruptedSave.h"
#include "SavegameSlot.h"
#include "TempDir.h"

#include "gamedata/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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
    const std::string command =
        std::string("'") + TQTOOL_PATH + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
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
    tables.teams.records[1].block.setByte(savegame::teamField::SquadCount,
                                          0); // its players are now in no squad
    fixtures::writeSlot(game.path(), 2, tables);
    const std::string g = "'" + game.path().string() + "'";

    struct Case {
        const char* args;
        int status;
        bool printsOut;
    };
    const Case cases[] = {
        {"savegame slots", 0, true},        {"savegame dump {} 1 players", 0, true},
        {"savegame check {} 1", 0, true},   {"savegame check {} 2", 1, true},
        {"savegame check {} 3", 2, false},  {"savegame dump {} 3 teams", 1, false},
        {"savegame resave {} 4", 1, false}, {"savegame dump {} 1 stadiums", 1, false},
    };
    for (const auto& c : cases) {
        std::string args = c.args;
        if (const auto at = args.find("{}"); at != std::string::npos)
            args.replace(at, 2, g);
        else
            args += " " + g;
        const Outcome r = tqtool(io, args);
        EXPECT_EQ(r.status, c.status) << args << "\n" << r.err;
        EXPECT_EQ(!r.out.empty(), c.printsOut) << args;
        EXPECT_EQ(r.err.empty(), c.status == 0 || (c.status == 1 && c.printsOut)) << args << "\n" << r.err;
        if (!c.printsOut) {
            EXPECT_NE(r.err.find("tqtool: "), std::string::npos) << r.err;
        }
    }
}

std::string q(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// The demo with a save of two of its files interrupted after the new files and the journal were written:
/// tmdata.db1's last byte is new.
gamedata::Bytes interruptedDemo(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    fixtures::writeDemoFolder(folder);
    std::vector<gamedata::PendingFile> files;
    for (const char* name : {"players.db1", "tmdata.db1"})
        files.push_back({folder / name, gamedata::readFile(folder / name)});
    files[1].bytes.back() = std::byte{'X'};
    fixtures::interruptSave(folder, files);
    return files[1].bytes;
}

// Every command opens its folder through the same door: an interrupted save is finished (or undone) before
// the first read, and the command says so on stderr.
TEST(FolderCommandLine, EveryCommandFinishesAnInterruptedSaveFirstAndSaysSo) {
    TempDir dir;
    const auto game = dir / "game", sheet = dir / "teams.csv", text = dir / "exe.txt";
    const std::vector<std::string> commands = {
        "info {}",
        "dump {} teams",
        "export {} teams",
        "check {}",
        "diff {} {}",
        "resave {}",
        "import {} teams " + q(sheet) + " --dry-run",
        "exe export {} " + q(text),
        "savegame slots {}",
        "savegame dump {} 1 teams",
        "savegame check {} 1",
        "savegame resave {} 1",
    };
    fixtures::writeDemoFolder(dir / "plain");
    ASSERT_EQ(tqtool(dir, "export " + q(dir / "plain") + " teams -o " + q(sheet)).status, 0);
    for (std::string args : commands) {
        const gamedata::Bytes saved = interruptedDemo(game);
        for (std::size_t at; (at = args.find("{}")) != std::string::npos;)
            args.replace(at, 2, q(game));
        const Outcome r = tqtool(dir, args);
        EXPECT_LE(r.status, 1) << args << "\n" << r.err;
        EXPECT_TRUE(
            has(r.err, "tqtool: The last save into the folder " + game.string() +
                           " was interrupted after all its new files had been written; it has now been "
                           "finished"))
            << args << "\n"
            << r.err;
        EXPECT_EQ(gamedata::readFile(game / "tmdata.db1"), saved) << args;
        EXPECT_FALSE(std::filesystem::exists(game / ".tq-save-journal")) << args;
    }
}

// A journal that cannot be read or is refused stops every command that writes, before anything is read;
// readers go on, saying why the folder cannot be saved.
TEST(FolderCommandLine, AnUnresolvedInterruptedSaveStopsEveryWrite) {
    TempDir dir;
    const auto game = dir / "game";
    fixtures::writeDemoFolder(game);
    std::ofstream(game / ".tq-save-journal")
        << "tq-save-journal 1\nfile ../elsewhere .x.tq-new-abcdef - 0 0 0 1 1 5\nend\n";
    const auto players = gamedata::readFile(game / "players.db1");
    for (const std::string& args : std::vector<std::string>{"resave {}", "savegame resave {} 1",
                                                            "import {} managers " + q(dir / "m.csv")}) {
        std::ofstream(dir / "m.csv") << "record,ManagerYears\n1,19\n";
        std::string line = args;
        line.replace(line.find("{}"), 2, q(game));
        const Outcome r = tqtool(dir, line);
        EXPECT_EQ(r.status, 1) << line;
        EXPECT_TRUE(r.out.empty()) << line;
        EXPECT_TRUE(has(r.err, "Until it is resolved nothing is saved into that folder")) << line << "\n"
                                                                                          << r.err;
        EXPECT_EQ(gamedata::readFile(game / "players.db1"), players);
        EXPECT_TRUE(std::filesystem::exists(game / ".tq-save-journal"));
    }
    const Outcome info = tqtool(dir, "info " + q(game));
    EXPECT_EQ(info.status, 0);
    EXPECT_TRUE(has(info.err, "holds the journal of an interrupted save that cannot be read")) << info.err;
}

// Two imports started together: each that reports success has its change in the folder (the second waits for
// the first, or is refused and says so); none is lost.
TEST(FolderCommandLine, TwoImportsAtOnceNeverLoseAChange) {
    TempDir dir;
    const auto game = dir / "game";
    fixtures::writeDemoFolder(game);
    for (int round = 0; round < 8; ++round) {
        const int a = 10 + round, b = 30 + round;
        std::ofstream(dir / "a.csv") << "record,ManagerYears\n1," << a << "\n";
        std::ofstream(dir / "b.csv") << "record,ManagerYears\n2," << b << "\n";
        auto import = [&](const char* sheet, const char* status) {
            return "('" + std::string(TQTOOL_PATH) + "' import " + q(game) + " managers " + q(dir / sheet) +
                   " --no-backup >/dev/null 2>&1; echo $? >" + q(dir / status) + ")";
        };
        const std::string both =
            import("a.csv", "a.status") + " & " + import("b.csv", "b.status") + " & wait";
        ASSERT_EQ(std::system(both.c_str()), 0);
        auto status = [&](const char* name) {
            int s = -1;
            std::ifstream(dir / name) >> s;
            return s;
        };
        const Outcome now = tqtool(dir, "export " + q(game) + " managers");
        ASSERT_EQ(now.status, 0);
        if (status("a.status") == 0)
            EXPECT_TRUE(has(now.out, "\n1,Mark,Foster,England," + std::to_string(a) + ","));
        if (status("b.status") == 0)
            EXPECT_TRUE(has(now.out, "\n2,Andy,Morley,England," + std::to_string(b) + ","));
        EXPECT_TRUE(status("a.status") == 0 || status("b.status") == 0);
    }
}

// A read-only data file (or a linked one's target) is saved writable for its owner, as the editor saves it;
// the resave says so instead of changing a mode silently.
TEST(FolderCommandLine, AResaveSaysWhichReadOnlyFileItMadeWritable) {
    TempDir dir;
    const auto game = dir / "game";
    fixtures::writeDemoFolder(game);
    std::filesystem::permissions(game / "mgdata.db1",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    const Outcome r = tqtool(dir, "resave --no-backup " + q(game));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "tqtool: " + (game / "mgdata.db1").string() +
                         " was read-only; it was saved writable for its owner, as the database editor saves "
                         "a data set.\n");
}

} // namespace
