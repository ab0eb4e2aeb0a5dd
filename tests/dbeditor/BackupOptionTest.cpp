/*
 * Saves small data sets into a temporary folder and looks at what is left on disk: the data files,
 * their .bak copies and any temporary files. Values typed on a page are saved without a separate
 * apply. The four flags given to save choose the files, the first three being players, teams and
 * managers. Failures are produced by a replacement set of file operations, installed for one
 * block, so that the files are prepared and read back with the normal ones.
 */
#include "EditorSession.h"

#include "gamedata/FileIO.h"

#include "FaultyFileOps.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace dbeditor;
using dbtest::EditorSession;
namespace fs = std::filesystem;

TEST(Backups, TheFirstSaveOfARunKeepsEachFileAndLaterSavesKeepTheOriginal) {
    EditorSession s;
    EXPECT_TRUE(s.editor.settings().Backups) << "on by default";
    const fs::path folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    // Read before the editor opens the folder, so both later comparisons refer to the untouched
    // bytes.
    const auto original = gamedata::readFile(folder / "players.db1");
    ASSERT_EQ(s.open(folder), DataEditor::OpenResult::Loaded);
    // Values the shown player is applied with whatever the fixture gave it.
    auto& page = s.editor.page(Page::Players);
    page["PlayerFirstName"] = "Jan";
    page["PlayerNation"] = "Portugal";
    page["PlayerClub"] = "FC Lisboa";
    page["PlayerAbility"] = "0";
    page["PlayerPotential"] = "100";
    ASSERT_TRUE(s.editor.save({true, false, false, false}));
    ASSERT_TRUE(s.messages.empty()) << s.messages.last().text;
    EXPECT_EQ(gamedata::readFile(folder / "players.db1.bak"), original);
    EXPECT_NE(gamedata::readFile(folder / "players.db1"), original);
    EXPECT_FALSE(fs::exists(folder / "tmdata.db1.bak")) << "only the files saved are kept";

    page["PlayerFirstName"] = "Piet";
    // The player file now holds "Jan" from the first save. A backup made again here would contain
    // that version, so equality with the original shows that the earlier copy was kept. The team
    // file is saved for the first time and gets its own backup now.
    ASSERT_TRUE(s.editor.save({true, true, false, false}));
    EXPECT_EQ(gamedata::readFile(folder / "players.db1.bak"), original);
    EXPECT_TRUE(fs::exists(folder / "tmdata.db1.bak"));
}

TEST(Backups, TheOptionIsKeptInTq2edIniAndSwitchesBackupsOff) {
    fs::path home;
    {
        EditorSession s;
        s.editor.toggleBackups();
        EXPECT_FALSE(s.editor.settings().Backups);
        // The option is written as soon as it is toggled, before a data set is open. Binary mode
        // keeps the carriage return, as getline removes just the line feed.
        std::ifstream ini(s.home / "tq2ed.ini", std::ios::binary);
        std::string line;
        std::getline(ini, line);
        EXPECT_EQ(line, "Backups=no\r");

        const fs::path folder = s.writeDataSet("set", dbtest::singleFileDataSet());
        ASSERT_EQ(s.open(folder), DataEditor::OpenResult::Loaded);
        // All four flags are set, so a backup of whichever file would show up in the folder
        // listing below.
        ASSERT_TRUE(s.editor.save({true, true, true, true}));
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_NE(e.path().extension(), ".bak") << e.path();

        // tq2ed.dat keeps the layout the editor has always read.
        DataEditor again(s.messages, s.progress);
        again.startUp(s.home / "tq2ed.dat", "");
        EXPECT_FALSE(again.settings().Backups);
        std::ifstream dat(s.home / "tq2ed.dat", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(dat)), {});
        EXPECT_EQ(text.find("Backups"), std::string::npos);
    }
}

TEST(Backups, ABackupThatCannotBeWrittenStopsTheSaveWithAMessage) {
    EditorSession s;
    const fs::path folder = s.writeDataSet("set", dbtest::singleFileDataSet());
    ASSERT_EQ(s.open(folder), DataEditor::OpenResult::Loaded);
    const auto before = gamedata::readFile(folder / "mgdata.db1");
    // The change makes the last check meaningful: had the save gone through, the manager file
    // would differ from the bytes read before.
    s.editor.page(Page::Managers)["ManagerFirstName"] = "Ann";
    fixtures::FaultyFileOps ops;
    ops.failNth("create", 1, std::errc::no_space_on_device); // the backup's temporary file, made first
    {
        // The failing operations are in force until the end of this block, so the comparison after
        // it reads the file normally.
        const gamedata::ScopedFileOps scoped(ops);
        EXPECT_FALSE(s.editor.save({false, false, true, false}));
    }
    EXPECT_NE(
        s.messages.last().text.find("The backup mgdata.db1.bak could not be made, so nothing was saved."),
        std::string::npos)
        << s.messages.last().text;
    EXPECT_EQ(gamedata::readFile(folder / "mgdata.db1"), before);
}

} // namespace

namespace {

// A folder whose files may be written but which itself may not (no new names in it): the save says so
// plainly, whether the first thing it needs there is the backup, the lock or a new file's contents.
TEST(SaveIntoAFolderThatCannotBeWritten, SaysSoAndNamesNoTemporaryFile) {
    // Four combinations run, each with a new session and folder, because the option and the count
    // of calls until the failure would otherwise carry over.
    for (const bool backups : {true, false})
        for (const char* refused : {"openLock", "create"}) {
            SCOPED_TRACE(std::string(refused) + (backups ? ", with backups" : ", without backups"));
            EditorSession s;
            if (!backups) s.editor.toggleBackups();
            const fs::path folder = s.writeDataSet("set", dbtest::singleFileDataSet());
            ASSERT_EQ(s.open(folder), DataEditor::OpenResult::Loaded);
            // Drops whatever opening reported, so the count of one below covers the save alone.
            s.messages.clear();
            const auto before = gamedata::readFile(folder / "players.db1");
            fixtures::FaultyFileOps ops;
            // The first call of the named operation is denied: either taking the lock or creating
            // a file.
            ops.failNth(refused, 1, std::errc::permission_denied);
            {
                const gamedata::ScopedFileOps scoped(ops);
                EXPECT_FALSE(s.editor.save({true, true, true, true}));
            }
            ASSERT_EQ(s.messages.messages().size(), 1u);
            const std::string& text = s.messages.last().text;
            EXPECT_NE(text.find("The folder " + folder.string()), std::string::npos) << text;
            EXPECT_NE(
                text.find(" cannot be written (Permission denied). A safe save needs to create files there"),
                std::string::npos)
                << text;
            // Temporary names contain ".tq-". The fragment must be missing from the message, and
            // the loop below checks that no such file stays behind either.
            EXPECT_EQ(text.find(".tq-"), std::string::npos) << text;
            if (backups) {
                EXPECT_EQ(text.find("No file was changed."), std::string::npos) << "said once: " << text;
            }
            EXPECT_EQ(gamedata::readFile(folder / "players.db1"), before);
            for (const auto& e : fs::directory_iterator(folder))
                EXPECT_EQ(e.path().filename().string().find(".tq-"), std::string::npos) << e.path();
        }
}

} // namespace
