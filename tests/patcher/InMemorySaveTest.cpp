// Every command that changes tq2e16.exe or tmdata.db1 patches the file in memory and saves it through the
// atomic replace: one write of the whole file, then a rename; a failure at any call leaves the file as it
// was.
#include "ExeCommands.h"
#include "FaultyFileOps.h"
#include "PatcherTestSupport.h"
#include "ScriptedMessages.h"

#include "patcher/core/ExeData.h"
#include "patcher/core/ExeText.h"
#include "patcher/core/FixedPatches.h"
#include "patcher/core/LeagueStructure.h"
#include "patcher/core/SaveOrLoad.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/FileIO.h"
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
    /// `backup`, when given, is the run's backups.
    std::function<bool(const TempDir&, std::string& message, gamedata::BackupCopy* backup)> run;
};

void prepare(const TempDir& dir) {
    fixtures::writeExeImage(dir.path());
    const auto format = fixtures::teamFormat(1024);
    fixtures::writeBytes(
        dir / "tmdata.db1",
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
     [](const TempDir& dir, std::string&, gamedata::BackupCopy* backup) {
         std::ostringstream out;
         tqtool::exeImport(dir.path(), dir / "mod.txt", out, backup);
         return true;
     }},
    {"Save to .exe file", "tq2e16.exe",
     [](const TempDir& dir, std::string& message, gamedata::BackupCopy* backup) {
         ExeData data = LoadExeData(dir / "tq2e16.exe");
         data.value("CwcWinner") = data.value("CwcWinner").starts_with("Lazio") ? "Roma" : "Lazio";
         fixtures::ScriptedMessages messages;
         return reported(messages, saveToExe(locateGame(dir.path()), data, messages, backup), message);
     }},
    {"fixed patch", "tq2e16.exe",
     [](const TempDir& dir, std::string& message, gamedata::BackupCopy* backup) {
         fixtures::ScriptedMessages messages;
         return reported(messages, applyFixedPatch(locateGame(dir.path()), 1, messages, backup), message);
     }},
    {"league structure Save it!", "tmdata.db1",
     [](const TempDir& dir, std::string&, gamedata::BackupCopy* backup) {
         LeagueStructure league;
         league.open(dir / "tmdata.db1", kLeagueDivisions[0]);
         league.select(0, 0);
         // The runs of the backup test move again and again until the division is full.
         const bool moved = league.send(0, 1);
         if (!backup) {
             EXPECT_TRUE(moved);
         }
         league.save(dir / "tmdata.db1", backup);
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
            EXPECT_TRUE(c.run(dir, message, nullptr)) << message;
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
            c.run(dir, message, nullptr);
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
                    ok = c.run(dir, message, nullptr);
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

// With the run's backups the file is kept as it was before the first command of the run changed it.
TEST(InMemorySave, EachCommandKeepsItsFileOnceARunBeforeChangingIt) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        for (const bool on : {true, false}) {
            TempDir dir;
            prepare(dir);
            const std::string before = fileText(dir / c.file);
            const fs::path bak = dir / (std::string(c.file) + ".bak");
            gamedata::BackupCopy run(on);
            std::string message;
            ASSERT_TRUE(c.run(dir, message, &run)) << message;
            EXPECT_EQ(fs::exists(bak), on);
            if (!on) continue;
            EXPECT_EQ(fileText(bak), before);
            // The second command of the run: the backup stays the file as it was before the first.
            ASSERT_TRUE(c.run(dir, message, &run)) << message;
            EXPECT_EQ(fileText(bak), before);
            // A new run finds the older backup and never replaces it.
            gamedata::BackupCopy next;
            ASSERT_TRUE(c.run(dir, message, &next)) << message;
            EXPECT_EQ(fileText(bak), before);
        }
    }
}

TEST(InMemorySave, ABackupThatCannotBeMadeStopsTheCommandAndWritesNothing) {
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        prepare(dir);
        const std::string before = fileText(dir / c.file);
        FaultyFileOps ops;
        ops.failNth("create", 1, std::errc::no_space_on_device); // the backup's temporary file
        gamedata::BackupCopy run;
        std::string message;
        bool ok = false;
        {
            const gamedata::ScopedFileOps scoped(ops);
            try {
                ok = c.run(dir, message, &run);
            } catch (const std::exception& e) {
                message = e.what();
            }
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(message.find("The backup " + std::string(c.file) +
                               ".bak could not be made, so nothing was saved."),
                  std::string::npos)
            << message;
        EXPECT_EQ(fileText(dir / c.file), before);
        EXPECT_FALSE(fs::exists(dir / (std::string(c.file) + ".bak")));
        EXPECT_EQ(ops.countOf("rename"), 0);
    }
}

} // namespace

// The patcher keeps the executable's data for the whole run; another program's save of the file meanwhile is
// not overwritten: the write names the file and changes nothing.
TEST(InMemorySave, AGameFileAnotherProgramChangedSinceItWasReadIsNotOverwritten) {
    TempDir dir;
    prepare(dir);
    const fs::path exe = dir / "tq2e16.exe";
    gamedata::FileStamps read;
    read.record(exe);
    ExeData data = LoadExeData(exe);
    data.value("CwcWinner") = "Parma";
    std::ostringstream out;
    tqtool::exeImport(dir.path(), dir / "mod.txt", out, nullptr); // another program's save
    const gamedata::Bytes theirs = gamedata::readFile(exe);
    fixtures::ScriptedMessages messages;
    EXPECT_FALSE(saveToExe(locateGame(dir.path()), data, messages, nullptr, &read));
    EXPECT_EQ(messages.last().text, gamedata::changedSinceReadMessage(exe));
    EXPECT_EQ(gamedata::readFile(exe), theirs);
    // Read again, the data saves.
    read.record(exe);
    EXPECT_TRUE(saveToExe(locateGame(dir.path()), data, messages, nullptr, &read));
    EXPECT_EQ(shownText(LoadExeData(exe).value("CwcWinner")), "Parma");
}
