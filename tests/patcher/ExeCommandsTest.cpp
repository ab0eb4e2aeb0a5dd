/*
 * Runs the export and import commands on a generated executable in a temporary folder and checks
 * the files they leave and the report they write to the stream. The commands take the game folder,
 * not the executable, and find the file in it themselves. One test goes the whole way from export
 * through an edit to import, one covers refusals, and one exports to a pipe.
 */
#include "ExeCommands.h"
#include "PatcherTestSupport.h"

#include "patcher/core/ExeData.h"
#include "patcher/core/ExeText.h"

#include "gamedata/DataError.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace patcher;
using namespace std::string_literals;
using fixtures::TempDir;
using patchertest::fileText;
using patchertest::writeText;

// A mod kept as a text file, applied to a fresh install from the command line.
TEST(TqtoolExe, ExportedTextEditedAndImportedLandsInTheExecutable) {
    TempDir dir;
    const auto exe = fixtures::writeExeImage(dir.path());
    // The upper-case name shows that the executable is found whatever its case, which matters
    // where file names are case-sensitive.
    std::filesystem::rename(exe, dir / "TQ2E16.EXE");
    std::ostringstream out;
    tqtool::exeExport(dir.path(), dir / "mod.txt", out);
    EXPECT_EQ(out.str(), "Data saved to " + (dir / "mod.txt").string() + "\n");

    std::string text = fileText(dir / "mod.txt");
    // The suffix s keeps the zero character that fills the name to its 7 bytes; a plain literal
    // would stop before it.
    const std::string rovers = "\"Rovers\0\""s;
    text.replace(text.find(rovers), rovers.size(), "\"Lazio\"");
    writeText(dir / "mod.txt", text);
    tqtool::exeImport(dir.path(), dir / "mod.txt", out);
    EXPECT_EQ(fileText(dir / "TQ2E16.EXE").substr(0x14EB90, 7), "Lazio\0\0"s);
}

TEST(TqtoolExe, ARefusedFileLeavesTheExecutableAsItWas) {
    TempDir dir;
    const auto exe = fixtures::writeExeImage(dir.path());
    const std::string before = fileText(exe);
    writeText(dir / "short.txt", "\"Tactora\"\r\n");
    std::ostringstream out;
    try {
        tqtool::exeImport(dir.path(), dir / "short.txt", out);
        FAIL() << "a file of one line was imported";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Line 2: the file holds 1 of the 409 values"), std::string::npos)
            << e.what();
    }
    EXPECT_TRUE(fileText(exe) == before);
    EXPECT_TRUE(out.str().empty());
    EXPECT_THROW(tqtool::exeExport(dir / "nowhere", dir / "x.txt", out), gamedata::DataError);
}

#ifndef _WIN32
// `tqtool exe export FOLDER /dev/stdout | ...`: a pipe gets the text written through, and nothing else.
TEST(TqtoolExe, ExportToAPipeWritesTheTextThroughAndNothingElse) {
    TempDir dir;
    fixtures::writeExeImage(dir.path());
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::string received;
    // The reader has to run first, as opening a pipe for writing blocks until someone opens it for
    // reading.
    std::thread reader([&] {
        std::ifstream in(dir / "pipe", std::ios::binary);
        received.assign(std::istreambuf_iterator<char>(in), {});
    });
    std::ostringstream out;
    tqtool::exeExport(dir.path(), dir / "pipe", out);
    // The text may be looked at only after the join, since the other thread fills it.
    reader.join();
    EXPECT_EQ(received, exportText(LoadExeData(dir / "tq2e16.exe")));
    EXPECT_TRUE(out.str().empty()) << out.str();
    // An export that wrote a new file and renamed it over the target would have replaced the pipe.
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "pipe"));
}
#endif
