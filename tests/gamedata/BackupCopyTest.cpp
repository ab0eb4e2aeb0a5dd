#include "TempDir.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"

#include "FaultyFileOps.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using gamedata::BackupCopy;
namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}
std::string read(const fs::path& file) {
    const auto bytes = gamedata::readFile(file);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(BackupCopy, KeepsEachFileOnceARunAndNeverReplacesAnOlderBackup) {
    fixtures::TempDir dir;
    const fs::path a = dir / "tmdata.db1", b = dir / "mgdata.db1";
    write(a, "teams 1");
    write(b, "managers 1");
    {
        BackupCopy run;
        const fs::path files[] = {a, b};
        run.keep(files);
        EXPECT_EQ(read(dir / "tmdata.db1.bak"), "teams 1");
        EXPECT_EQ(read(dir / "mgdata.db1.bak"), "managers 1");
        // The run's second save: the file is no longer the original, and its backup stays.
        write(a, "teams 2");
        fs::remove(dir / "tmdata.db1.bak");
        run.keep(std::span(&a, 1));
        EXPECT_FALSE(fs::exists(dir / "tmdata.db1.bak"));
    }
    {
        // A later run finds the backup of the first one and keeps it as it is.
        write(dir / "mgdata.db1.bak", "managers 0");
        write(b, "managers 3");
        BackupCopy run;
        run.keep(std::span(&b, 1));
        EXPECT_EQ(read(dir / "mgdata.db1.bak"), "managers 0");
        run.keep(std::span(&a, 1));
        EXPECT_EQ(read(dir / "tmdata.db1.bak"), "teams 2");
    }
    // Nothing is left behind but the files and their backups; a file to be created has nothing to keep.
    BackupCopy run;
    const fs::path created = dir / "plhist.bin";
    run.keep(std::span(&created, 1));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path()))
        ++files;
    EXPECT_EQ(files, 4u);
}

TEST(BackupCopy, SwitchedOffKeepsNothingAndDoesNotKeepLaterWhatItSaw) {
    fixtures::TempDir dir;
    const fs::path a = dir / "players.db1";
    write(a, "players 1");
    BackupCopy run(false);
    run.keep(std::span(&a, 1));
    EXPECT_FALSE(fs::exists(dir / "players.db1.bak"));
    write(a, "players 2");
    run.setEnabled(true);
    run.keep(std::span(&a, 1));
    EXPECT_FALSE(fs::exists(dir / "players.db1.bak")) << "a backup now would not hold the file as it was";
}

TEST(BackupCopy, ABackupThatCannotBeWrittenIsAnErrorNamingIt) {
    fixtures::TempDir dir;
    const fs::path a = dir / "pldata1.db1";
    write(a, "players 1");
    // The temporary file of the backup cannot be created.
    fixtures::FaultyFileOps ops;
    ops.failNth("create", 1, std::errc::no_space_on_device);
    const gamedata::ScopedFileOps scoped(ops);
    BackupCopy run;
    try {
        run.keep(std::span(&a, 1));
        FAIL() << "kept";
    } catch (const gamedata::DataError& e) {
        EXPECT_NE(
            std::string(e.what()).find("The backup pldata1.db1.bak could not be made, so nothing was saved."),
            std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(fs::exists(dir / "pldata1.db1.bak"));
    EXPECT_EQ(read(a), "players 1");
    // The next attempt of the same run tries again.
    fs::remove(dir / "pldata1.db1.bak.tq-new");
    run.keep(std::span(&a, 1));
    EXPECT_EQ(read(dir / "pldata1.db1.bak"), "players 1");
}

} // namespace
