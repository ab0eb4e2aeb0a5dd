// Opening a game folder as an attacker would prepare it: planted journals, lock files that are not files,
// links in shared folders, backups that are not backups, folders that cannot be listed.
#include "Fixtures.h"
#include "InterruptedSave.h"
#include "TempDir.h"
#include "TextFiles.h"

#include "gamedata/BackupCopy.h"
#include "gamedata/DataError.h"
#include "gamedata/FileIO.h"
#include "gamedata/FileStamps.h"
#include "gamedata/GameFolder.h"
#include "gamedata/SafeSave.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

using namespace gamedata;
using fixtures::bytesOf;
using fixtures::put;
using fixtures::TempDir;
using fixtures::textOf;
namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// Every name under `folder` with its contents (a link as "-> target"), the lock file left out.
std::map<std::string, std::string> tree(const fs::path& folder) {
    // Names are relative to `folder` with forward slashes, so two listings can be compared
    // directly. Links to folders are listed but not entered.
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).generic_string();
        // Leaving the lock file out lets a listing made while the folder is open be compared with
        // one made before.
        if (e.path().filename() == kLockFileName) continue;
        // The link test has to come first: is_regular_file follows links and would report the
        // target's contents in place of the link.
        out[name] = e.is_symlink()        ? "-> " + fs::read_symlink(e.path()).string()
                    : e.is_regular_file() ? textOf(e.path())
                                          : "(folder)";
    }
    return out;
}

// Returns the message of the DataError that `f` throws, or an empty string when it throws nothing,
// so a missing refusal fails the comparison of its text. Other exceptions pass through.
std::string thrown(const std::function<void()>& f) {
    try {
        f();
    } catch (const DataError& e) {
        return e.what();
    }
    return {};
}

#ifndef _WIN32
// Serves as user and group number. It needs no account, since the system calls take bare numbers.
constexpr uid_t kOtherUser = 12345;

/// Runs `f` in a child process as another user; its exit status (f's result), or -1 when it died.
int asUser(uid_t user, const std::function<int()>& f) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is changed first, because after giving up root the process could no longer
        // change it. Status 100 marks a failed switch, and _exit ends the child without running
        // the parent's destructors, which would delete its temporary folder.
        if (::setgid(user) != 0 || ::setuid(user) != 0) ::_exit(100);
        ::_exit(f());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // An exit status carries eight bits, so `f` should return small non-negative numbers.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

} // namespace

// A journal in a folder a user downloaded is the attacker's text. Each of these was once obeyed: refused
// whole now, nothing in the folder or outside it touched, and no save goes into the folder until it is
// resolved.
TEST(GameFolder, APlantedJournalIsRefusedWholeAndTouchesNothing) {
    struct Case {
        const char* name;
        std::string journal; // $OUT: the outside folder; ids are of the real files where the case needs them
    };
    TempDir root;
    // Both folders lie side by side under one root, so "../victim" really leads from the game
    // folder to the other, and one listing of the root covers both.
    const fs::path game = root / "game", outside = root / "victim";
    const std::vector<Case> cases = {
        {"a path outside the folder", "file $OUT/thesis.txt .thesis.txt.tq-new-abcdef - 0 0 0 1 1 5\n"},
        {"a way up and out", "file ../victim/thesis.txt .thesis.txt.tq-new-abcdef - 0 0 0 1 1 5\n"},
        {"another file of the folder as the new contents", "file tq2e16.exe pldata1.db1 - 0 0 0 $ID 9\n"},
        {"another file of the folder as the old copy",
         "file tmdata.db1 .tmdata.db1.tq-new-abcdef mgdata.db1 0 $ID 1 1 5\n"},
        {"the journal itself as a target", "file .tq-save-journal .x.tq-new-abcdef - 0 0 0 1 1 5\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh folders, so nothing left by one journal can influence the
        // next.
        fs::remove_all(game);
        fs::remove_all(outside);
        fs::create_directories(game);
        fs::create_directories(outside);
        // Each file's contents are its own name, so files swapped or copied over one another would
        // show in the listing.
        for (const char* f : {"pldata1.db1", "tq2e16.exe", "tmdata.db1", "mgdata.db1"})
            put(game / f, f);
        put(outside / "thesis.txt", "my thesis");
        put(game / ".thesis.txt.tq-new-abcdef", "draft");
        std::string text = "tq-save-journal 1\n" + c.journal + "end\n";
        // Reads the real identity of pldata1.db1, which exists only at run time. A journal that
        // quotes it cannot be refused merely for naming an unknown file.
        FileInfo id;
        fileOps().status(game / "pldata1.db1", false, id);
        // Fills in the two placeholders: the outside folder's path, and the identity as volume and
        // index separated by a space. The inner loop repeats until none is left.
        for (auto [from, to] : {std::pair<std::string, std::string>{"$OUT", outside.string()},
                                {"$ID", std::to_string(id.id.volume) + " " + std::to_string(id.id.index)}})
            for (std::size_t at; (at = text.find(from)) != std::string::npos;)
                text.replace(at, from.size(), to);
        put(game / kJournalFileName, text);
        const auto before = tree(root.path());

        {
            // The block ends this object's life before the saves below are tried. Opening for
            // reading does not throw: the refusal appears as a notice and as a blocked save.
            const GameFolder opened(game, GameFolder::Access::Read);
            ASSERT_EQ(opened.notices().size(), 1u);
            EXPECT_TRUE(
                contains(opened.notices()[0], "Until it is resolved nothing is saved into that folder"))
                << opened.notices()[0];
            EXPECT_TRUE(opened.saveBlocked());
            EXPECT_EQ(tree(root.path()), before);
        }
        // Writing is refused on both routes, by a direct replacement of a file and by opening the
        // folder for writing. The file itself would be a perfectly ordinary one to save.
        const PendingFile file{game / "tmdata.db1", bytesOf("new")};
        const std::string refused = thrown([&] { replaceFilesAtomically(game, std::span(&file, 1)); });
        EXPECT_TRUE(contains(refused, "nothing is saved into that folder")) << refused;
        EXPECT_TRUE(contains(thrown([&] { GameFolder(game, GameFolder::Access::Write); }),
                             "nothing is saved into that folder"));
        EXPECT_EQ(tree(root.path()), before);
    }
}

// The journal of a real interrupted save still works: the format of the folder's own names is what is kept.
TEST(GameFolder, ARealInterruptedSaveIsFinishedWhenTheFolderIsOpened) {
    TempDir dir;
    put(dir / "a.db1", "old a");
    put(dir / "b.db1", "old b");
    const std::vector<PendingFile> files = {{dir / "a.db1", bytesOf("new a")},
                                            {dir / "b.db1", bytesOf("new b")}};
    fixtures::interruptSave(dir.path(), files);
    // Makes sure that there is something to finish; without a journal the checks below would prove
    // nothing about recovery.
    ASSERT_TRUE(fs::exists(dir / kJournalFileName));
    const GameFolder opened(dir.path(), GameFolder::Access::Browse);
    ASSERT_EQ(opened.notices().size(), 1u);
    EXPECT_TRUE(contains(opened.notices()[0], "it has now been finished")) << opened.notices()[0];
    EXPECT_FALSE(opened.saveBlocked());
    // The comparison is exact, so it also shows that the journal and the temporary files are gone
    // once both new contents are in place.
    EXPECT_EQ(tree(dir.path()), (std::map<std::string, std::string>{{"a.db1", "new a"}, {"b.db1", "new b"}}));
}

TEST(GameFolder, WhatIsNotAFolderOrCannotBeListedIsNamed) {
    TempDir dir;
    put(dir / "file", "x");
    EXPECT_EQ(thrown([&] { GameFolder(dir / "nowhere"); }), (dir / "nowhere").string() + ": no such folder.");
    EXPECT_EQ(thrown([&] { GameFolder(dir / "file"); }), (dir / "file").string() + " is not a folder.");
#ifndef _WIN32
    // Root may list any folder, and switching to another user needs root. The checks above have
    // already run by this point, and a failure there still counts.
    if (::geteuid() != 0) GTEST_SKIP() << "a folder's permissions hold only for another user than root";
    // This folder gets mode 0311, which lets others pass through but not list it, and its parent
    // gets 0755 so that the other user can reach it at all. What fails is then the listing and not
    // the path.
    fs::create_directory(dir / "closed");
    put(dir / "closed" / "players.db1", "x");
    ::chmod((dir / "closed").c_str(), 0311);
    ::chmod(dir.path().c_str(), 0755);
    // The child answers through its exit status, since a failed expectation inside it would not
    // reach this process.
    const int status = asUser(kOtherUser, [&] {
        const std::string message = thrown([&] { GameFolder(dir / "closed"); });
        return contains(message, "The folder " + (dir / "closed").string() + " cannot be listed") ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
#endif
}

#ifndef _WIN32
TEST(GameFolder, ALockFileThatIsNotARegularFileIsNamedAndNeverWaitedOn) {
    TempDir dir;
    put(dir / "players.db1", "x");
    for (const char* kind : {"pipe", "link", "folder"}) {
        SCOPED_TRACE(kind);
        const fs::path lock = dir / kLockFileName;
        // Clears the previous kind, whichever it was; for a link it removes the link and not
        // players.db1 behind it.
        fs::remove_all(lock);
        if (std::string(kind) == "pipe") ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
        // The link leads to a real data file, so locking through it, or writing into it, would hit
        // that file. The check of its contents at the end of the loop covers this.
        if (std::string(kind) == "link") fs::create_symlink(dir / "players.db1", lock);
        if (std::string(kind) == "folder") fs::create_directory(lock);
        const std::string message = thrown([&] { GameFolder(dir.path(), GameFolder::Access::Write); });
        EXPECT_TRUE(contains(message, "its lock file " + lock.string() + " is not a regular file"))
            << message;
        // A direct replacement takes the lock by itself, without a GameFolder, so it has to refuse
        // the odd lock file as well.
        const PendingFile file{dir / "players.db1", bytesOf("new")};
        EXPECT_TRUE(contains(thrown([&] { replaceFilesAtomically(dir.path(), std::span(&file, 1)); }),
                             "is not a regular file"));
        EXPECT_EQ(textOf(dir / "players.db1"), "x");
    }
}

TEST(GameFolder, AJournalOfAnotherUserIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
    TempDir dir;
    put(dir / "a.db1", "a");
    // The entry is well formed and names plain files of this folder, so the owner set below is
    // what the refusal must rest on.
    put(dir / kJournalFileName, "tq-save-journal 1\nfile a.db1 .a.db1.tq-new-abcdef - 0 0 0 1 1 5\nend\n");
    ASSERT_EQ(::chown((dir / kJournalFileName).c_str(), kOtherUser, kOtherUser), 0);
    const GameFolder opened(dir.path(), GameFolder::Access::Browse);
    ASSERT_EQ(opened.notices().size(), 1u);
    EXPECT_TRUE(contains(opened.notices()[0], "belongs to user 12345, not to the folder's owner"))
        << opened.notices()[0];
    // The refused journal stays where it is, for somebody to look at.
    EXPECT_TRUE(fs::exists(dir / kJournalFileName));
}

// A save by root that was killed leaves its lock behind: the folder's owner takes it over.
TEST(GameFolder, AStaleLockOfARootSaveCanBeTakenOverByTheFoldersOwner) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root and another user";
    TempDir dir;
    ::chmod(dir.path().c_str(), 0755);
    // The folder is handed over before the lock is made, so root's lock file ends up in a folder
    // that belongs to somebody else.
    ASSERT_EQ(::chown(dir.path().c_str(), kOtherUser, kOtherUser), 0);
    put(dir / "players.db1", "x");
    ASSERT_EQ(::chown((dir / "players.db1").c_str(), kOtherUser, kOtherUser), 0);
    const pid_t killed = ::fork();
    // The child makes its lock under umask 077, so group and others get no permissions on the
    // file. That is the hardest case for the owner, who then cannot open it.
    if (killed == 0) {
        ::umask(077);
        // Allocated and never deleted on purpose: a local object's destructor would release the
        // lock, while _exit right after it leaves the file behind as a killed process would.
        new FolderLock(dir.path()); // never released: the process dies holding it
        ::_exit(0);
    }
    ::waitpid(killed, nullptr, 0);
    ASSERT_TRUE(fs::exists(dir / kLockFileName));
    // saveBlocked() is turned into the exit status, so zero means that the folder opened for
    // writing and saves are allowed.
    EXPECT_EQ(
        asUser(kOtherUser, [&] { return GameFolder(dir.path(), GameFolder::Access::Write).saveBlocked(); }),
        0);
}

TEST(WriteOutputFile, ALinkAnotherUserPlantedInASharedStickyFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "making a link of another user needs root";
    TempDir dir;
    // Mode 01777 makes the folder writable for everybody, with the sticky bit set, as a system's
    // temporary folder is.
    const fs::path shared = dir / "tmp";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    put(dir / "system.conf", "keep me");
    fs::create_symlink(dir / "system.conf", shared / "out.csv");
    // lchown changes the owner of the link itself; chown would follow it and give away
    // system.conf.
    ASSERT_EQ(::lchown((shared / "out.csv").c_str(), kOtherUser, kOtherUser), 0);
    const std::string message = thrown([&] { writeOutputFile(shared / "out.csv", bytesOf("csv")); });
    EXPECT_TRUE(contains(message, "is a link that another user made in the shared folder")) << message;
    EXPECT_EQ(textOf(dir / "system.conf"), "keep me");
    // Our own link there is followed, as before.
    ASSERT_EQ(::lchown((shared / "out.csv").c_str(), 0, 0), 0);
    writeOutputFile(shared / "out.csv", bytesOf("csv"));
    // Writing through the link reaches its target, so the new text appears in system.conf.
    EXPECT_EQ(textOf(dir / "system.conf"), "csv");
}
#endif

TEST(BackupCopy, ABackupThatIsNotARegularFileHoldingBytesStopsTheSave) {
    TempDir dir;
    const fs::path file = dir / "players.db1", backup = dir / "players.db1.bak";
    // The labels are also the words expected in the message. The link leads nowhere, so a check
    // that follows links would take the backup for absent and go on.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a link", [&] { fs::create_symlink(dir / "nowhere", backup); }},
        {"a folder", [&] { fs::create_directory(backup); }},
        {"empty", [&] { put(backup, ""); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        put(file, "original");
        // Removes whichever kind the previous round left. The folder could not be replaced by a
        // plain write.
        fs::remove_all(backup);
        make();
        // A new object for each case, so nothing remembered from an earlier attempt can affect
        // this one.
        BackupCopy backups;
        const std::string message = thrown([&] { backups.keep(std::span(&file, 1)); });
        EXPECT_EQ(message,
                  "The backup " + backup.string() + " is " + what +
                      ", so it cannot keep players.db1 as it was, and nothing was saved. Move it away, or "
                      "turn off the backups.");
    }
}

#ifndef _WIN32
TEST(BackupCopy, ABackupTakesItsOriginalsOwnerGroupAndMode) {
    TempDir dir;
    const fs::path file = dir / "players.db1";
    put(file, "original");
    ::chmod(file.c_str(), 0640);
    // Giving a file to another user needs root, so without it the mode alone is checked. The group
    // number differs from the user number by one, so that exchanging the two would be noticed.
    const bool root = ::geteuid() == 0;
    if (root) ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherUser + 1), 0);
    BackupCopy backups;
    backups.keep(std::span(&file, 1));
    struct stat st {};
    ASSERT_EQ(::stat((dir / "players.db1.bak").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(st.st_uid, kOtherUser);
        EXPECT_EQ(st.st_gid, kOtherUser + 1);
    }
    EXPECT_EQ(textOf(dir / "players.db1.bak"), "original");
}
#endif

// What a window program read is compared at save: a new file in the name's place, a longer or later one, and
// a small file changed in place within the clock's resolution (same size, same time) all count as changed.
TEST(FileStamps, EveryKindOfChangeSinceTheReadIsNoticed) {
    TempDir dir;
    const fs::path file = dir / "tmdata.db1";
    // The replacement has the same contents as the original, so comparing bytes would miss it.
    // "CONTENTS" has the same eight bytes of length and gets the old time back, so comparing size
    // and time would miss that one.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"replaced by another file",
         [&] {
             put(dir / "new", "contents");
             fs::rename(dir / "new", file);
         }},
        {"made longer", [&] { put(file, "contents!"); }},
        {"changed in place, time put back",
         [&] {
             const auto time = fs::last_write_time(file);
             put(file, "CONTENTS");
             fs::last_write_time(file, time);
         }},
        {"removed", [&] { fs::remove(file); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Written anew and recorded in each round, because the changes build on an existing file
        // and the last one removes it.
        put(file, "contents");
        FileStamps stamps;
        stamps.record(file);
        // Shows that an untouched file passes; otherwise a check that always reports a change
        // would pass this test.
        EXPECT_TRUE(stamps.unchanged(file));
        change();
        EXPECT_FALSE(stamps.unchanged(file));
        EXPECT_EQ(thrown([&] { stamps.requireUnchanged(std::span(&file, 1)); }),
                  changedSinceReadMessage(file));
    }
}

#ifndef _WIN32
// A replaced file and a new backup keep the extended attributes of the file they stand for; an access control
// list is one of them, so a user granted write by one keeps it.
TEST(SafeSave, ExtendedAttributesAndAccessListsGoWithTheFile) {
    TempDir dir;
    const fs::path file = dir / "players.db1";
    put(file, "old");
    const char value[] = "kept";
    // sizeof counts the closing zero, so five bytes are stored and the value can be read back as a
    // C string. File systems without user attributes skip the test.
    if (::setxattr(file.c_str(), "user.tq-test", value, sizeof value, 0) != 0)
        GTEST_SKIP() << "this file system holds no user attributes";
    BackupCopy backups;
    // The backup is made while the original is still in place, so both it and the replacement have
    // the attribute to take over.
    backups.keep(std::span(&file, 1));
    const PendingFile pending{file, bytesOf("new")};
    replaceFilesAtomically(dir.path(), std::span(&pending, 1));
    for (const fs::path& p : {file, fs::path(dir / "players.db1.bak")}) {
        char read[16] = {};
        EXPECT_EQ(::getxattr(p.c_str(), "user.tq-test", read, sizeof read),
                  static_cast<ssize_t>(sizeof value))
            << p;
        EXPECT_STREQ(read, value) << p;
    }
    EXPECT_EQ(textOf(file), "new");
}
#endif
