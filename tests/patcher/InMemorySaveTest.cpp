// Every command that changes tq2e16.exe or tmdata.db1 patches the file in memory and saves it through the
// atomic replace: one write of the whole file, then a rename; a failure at any call leaves the file as it was.
#include "ExeCommands.h"
#include "FaultyFileOps.h"
#include "PatcherTestSupport.h"
#include "ScriptedMessages.h"

#include "patcher/core/ExeData.h"
#include "patcher/core/ExeText.h"
#include "patcher/core/FixedPatches.h"
#include "patcher/core/LeagueStructure.h"
#include "patcher/core/SaveOrLoad.h"

#include "gamedata/SafeSave.h"
#include "gamedata/TeamFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

using namespace patcher;
using fixtures::FaultyFileOps;
using fixtures::TempDir;
using patchertest::fileText;
namespace fs = std::filesystem;

namespace {

struct Command {
    const char* name;
    const char* file; ///< the file it changes
    /// Runs the command; false (or an exception) when it reports a failure, whose text goes to `message`.
    std::function<bool(const TempDir&, std::string& message)> run;
};

void prepare(const TempDir& dir) {
    fixtures::writeExeImage(dir.path());
    const auto format = fixtures::teamFormat(1024);
    fixtures::writeBytes(dir / "tmdata.db1",
                         fixtures::teamFileBytes(format, fixtures::makeTeams(40, format, fixtures::leagueDivisionCodes())));
    ExeData data = LoadExeData(dir / "tq2e16.exe");
    data.value("CwcWinner") = "Lazio";
    patchertest::writeText(dir / "mod.txt", exportText(data));
}

bool reported(fixtures::ScriptedMessages& messages, bool ok, std::string& message) {
    if (!ok) message = messages.last().text;
    return ok;
}

const Command kCommands[] = {
    {"tqtool exe import", "tq2e16.exe",
     [](const TempDir& dir, std::string&) {
         std::ostringstream out;
         tqtool::exeImport(dir.path(), dir / "mod.txt", out);
         return true;
     }},
    {"Save to .exe file", "tq2e16.exe",
     [](const TempDir& dir, std::string& message) {
         ExeData data = LoadExeData(dir / "tq2e16.exe");
         data.value("CwcWinner") = "Lazio";
         fixtures::ScriptedMessages messages;
         return reported(messages, saveToExe(locateGame(dir.path()), data, messages), message);
     }},
    {"fixed patch", "tq2e16.exe",
     [](const TempDir& dir, std::string& message) {
         fixtures::ScriptedMessages messages;
         return reported(messages, applyFixedPatch(locateGame(dir.path()), 1, messages), message);
     }},
    {"league structure Save it!", "tmdata.db1",
     [](const TempDir& dir, std::string&) {
         LeagueStructure league;
         league.open(dir / "tmdata.db1", kLeagueDivisions[0]);
         league.select(0, 0);
         EXPECT_TRUE(league.send(0, 1));
         league.save(dir / "tmdata.db1");
         return true;
     }},
};

TEST(InMemorySave, EachCommandWritesTheWholeFileOnceAndRenamesItIntoPlace) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        prepare(dir);
        const std::string before = fileText(dir / c.file);
        FaultyFileOps ops;
        std::string message;
        {
            const gamedata::ScopedFileOps scoped(ops);
            EXPECT_TRUE(c.run(dir, message)) << message;
        }
        EXPECT_NE(fileText(dir / c.file), before);
        EXPECT_EQ(fileText(dir / c.file).size(), before.size());
        EXPECT_EQ(ops.countOf("write"), 1);
        EXPECT_EQ(ops.countOf("rename " + std::string(c.file)), 1);
        EXPECT_EQ(ops.countOf("openExisting"), 0); // nothing is written in place
    }
}

TEST(InMemorySave, AFailureAtAnyCallLeavesTheFileAsItWasAndSaysSo) {
    for (const Command& c : kCommands) {
        int calls = 0;
        {
            TempDir dir;
            prepare(dir);
            FaultyFileOps ops;
            std::string message;
            const gamedata::ScopedFileOps scoped(ops);
            c.run(dir, message);
            calls = ops.count();
        }
        for (int n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(c.name) + ", fault at call " + std::to_string(n));
            TempDir dir;
            prepare(dir);
            const std::string before = fileText(dir / c.file);
            FaultyFileOps ops;
            ops.failAt(n);
            std::string message;
            bool ok = false;
            {
                const gamedata::ScopedFileOps scoped(ops);
                try {
                    ok = c.run(dir, message);
                } catch (const std::exception& e) {
                    message = e.what();
                }
            }
            if (ok) continue; // the fault hit a call whose failure costs nothing (removing the lock file)
            EXPECT_TRUE(fileText(dir / c.file) == before);
            EXPECT_NE(message.find("No file was changed."), std::string::npos) << message;
            EXPECT_EQ(message.find(".tq-"), std::string::npos) << message;
        }
    }
}

} // namespace
