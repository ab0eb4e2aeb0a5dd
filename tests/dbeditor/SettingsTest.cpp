/*
 * Runs the editor's settings against real files in a temporary folder and compares the bytes
 * written and the messages shown. A settings file is plain CRLF text: six lines of continent
 * names, two yes/no options, the number of the default folder, then one folder per line. That
 * number counts from 1 with 0 for none, while positions in the path list count from 0, so most
 * index checks turn on the difference. The later tests work on a Preferences copy in memory, which
 * reaches the editor and the file only through acceptPreferences.
 */
#include "EditorSession.h"

#include "dbeditor/core/Preferences.h"
#include "dbeditor/core/Settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace dbeditor;
using dbtest::TempFolder;
using Kind = fixtures::ScriptedMessages::Kind;

// Binary mode keeps each "\r\n" as two characters on every platform, so the expected strings can
// spell out the exact bytes.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is closed when the function returns, so the text is on disk before the editor opens
// the file.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
}

TEST(Settings, FirstStartCreatesTheFileWithTheDefaultFolderSelectedAndTheNextStartReadsItBack) {
    TempFolder dir;
    const auto file = dir / "tq2ed.dat";
    fixtures::ScriptedMessages messages;
    platform::NullProgress progress;
    DataEditor first(messages, progress);
    first.startUp(file, "/games/tq2/");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().kind, Kind::Warning);
    EXPECT_EQ(messages.last().text, "TQ2ED.DAT could not found - attempting to create.");
    // Six empty names, both options off, default number 1, and the start folder as the only path.
    // Number 1 is position 0 in the list, hence the selected path 0.
    EXPECT_EQ(readText(file), "\r\n\r\n\r\n\r\n\r\n\r\nno\r\nno\r\n1\r\n/games/tq2/\r\n");
    EXPECT_EQ(first.selectedPath(), 0);

    fixtures::ScriptedMessages quiet;
    DataEditor second(quiet, progress);
    // The folder passed here differs from the first one, so equal settings show that an existing
    // file wins over the argument.
    second.startUp(file, "/elsewhere/");
    EXPECT_TRUE(quiet.empty());
    EXPECT_EQ(second.settings(), first.settings());
    EXPECT_EQ(second.selectedPath(), 0);
}

TEST(Settings, FirstStartFolderIsANativeFolderEndingWithTheSeparator) {
    const std::string folder = firstStartFolder();
#ifdef _WIN32
    EXPECT_EQ(folder, "c:\\tq2\\");
#else
    // Calling back() on an empty string is undefined, so the test has to stop here if the folder
    // is empty.
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
#endif
}

TEST(Settings, AFileThatCannotBeCreatedIsReportedAndLeavesNoPathList) {
    TempFolder dir;
    fixtures::ScriptedMessages messages;
    // The parent folder does not exist, so opening the file for writing fails as well: first the
    // warning, then the error.
    const Settings s = LoadSettings(dir / "missing-folder" / "tq2ed.dat", "/games/", messages);
    ASSERT_EQ(messages.texts(), (std::vector<std::string>{"TQ2ED.DAT could not found - attempting to create.",
                                                          "TQ2ED.DAT could not be created"}));
    EXPECT_EQ(messages.last().kind, Kind::Error);
    EXPECT_EQ(s.DefaultPathIndex, 0);
    EXPECT_TRUE(s.paths.empty());
}

TEST(Settings, ReadsEveryLineWithTheRulesForOptionsAndTheDefaultIndex) {
    struct Case {
        const char* name;
        std::string options; // lines 7 to 9
        bool confirmDelete, autoApply;
        int defaultIndex;
    };
    // The options are on only for the exact lowercase "yes". Three folders follow, so the numbers
    // 2 and 3 stand, 5 falls back to 1 as does text, and 0 is kept as "no default".
    const Case cases[] = {
        {"both options", "yes\r\nyes\r\n2\r\n", true, true, 2},
        {"case counts", "Yes\r\nYES\r\n3\r\n", false, false, 3},
        {"line 9 not a number", "no\r\nyes\r\nsecond\r\n", false, true, 1},
        {"line 9 past the list", "no\r\nno\r\n5\r\n", false, false, 1},
        {"no default", "no\r\nno\r\n0\r\n", false, false, 0},
    };
    for (const auto& c : cases) {
        TempFolder dir;
        // The folders are written as /b/, /c/, /A/ and are expected back sorted. 0xEB is a single
        // code page 1252 byte and must come through the load unchanged.
        writeText(dir / "tq2ed.dat",
                  "Europa\r\nAfrika\r\nAzi\xEB\r\nOceani\xEB\r\nZuid-Amerika\r\nCONCACAF\r\n" + c.options +
                      "/b/\r\n/c/\r\n/A/\r\n");
        fixtures::ScriptedMessages messages;
        const Settings s = LoadSettings(dir / "tq2ed.dat", "/x/", messages);
        EXPECT_TRUE(messages.empty()) << c.name;
        EXPECT_EQ(s.LanguageReplacements[2], "Azi\xEB") << c.name;
        EXPECT_EQ(s.ConfirmDelete, c.confirmDelete) << c.name;
        EXPECT_EQ(s.AutoApply, c.autoApply) << c.name;
        EXPECT_EQ(s.DefaultPathIndex, c.defaultIndex) << c.name;
        EXPECT_EQ(s.paths.items(), (std::vector<std::string>{"/A/", "/b/", "/c/"})) << c.name;
    }
}

TEST(Settings, ToggleAndPreferencesRewriteTheFileAndTheContinentNamesReachTheTeamTable) {
    TempFolder dir;
    const auto file = dir / "tq2ed.dat";
    writeText(file, "\r\n\r\n\r\n\r\n\r\n\r\nno\r\nno\r\n2\r\n/a/\r\n/b/\r\n");
    fixtures::ScriptedMessages messages;
    platform::NullProgress progress;
    DataEditor editor(messages, progress);
    editor.startUp(file, "/x/");
    EXPECT_EQ(editor.selectedPath(), 1);

    editor.toggleAutoApply();
    // The toggle writes the file at once; only the second option line differs from the text
    // written above.
    EXPECT_EQ(readText(file), "\r\n\r\n\r\n\r\n\r\n\r\nno\r\nyes\r\n2\r\n/a/\r\n/b/\r\n");

    Preferences prefs = editor.preferences();
    prefs.setDefaults();
    // The dialog's text is UTF-8, so the accented capital takes two bytes here and one, 0xC1, in
    // the table and the file. The literal is split because "f" is a hex digit and would be read as
    // part of the \x81 escape.
    prefs.boxes[1] = "\xC3\x81"
                     "frica"; // an accented capital, held by code page 1252
    ASSERT_TRUE(editor.acceptPreferences(prefs));
    EXPECT_EQ(editor.tables().languageReplacement(1), "\xC1"
                                                      "frica");
    EXPECT_EQ(readText(file),
              "Europe\r\n\xC1"
              "frica\r\nAsia\r\nOceania\r\nSouth America\r\nCONCACAF\r\nno\r\nyes\r\n2\r\n/a/\r\n/b/\r\n");

    Preferences refused = editor.preferences();
    // The euro sign in front does have a 1252 byte, so one character without a byte is enough to
    // refuse the whole dialog.
    refused.boxes[3] = "\xE2\x82\xAC\xE2\x88\x9E"; // the infinity sign has no 1252 byte
    EXPECT_FALSE(editor.acceptPreferences(refused));
    EXPECT_EQ(
        messages.last().text,
        "The field \"Oceania\" holds a character that cannot be stored in the data files (code page 1252). "
        "Change it, or cancel the dialog.");
    // A refusal leaves the name accepted earlier in the tables.
    EXPECT_EQ(editor.tables().languageReplacement(3), "Oceania");
}

TEST(Settings, PreferencesOkKeepsTheFolderTheUserHadSelected) {
    TempFolder dir;
    const auto file = dir / "tq2ed.dat";
    writeText(file, "\r\n\r\n\r\n\r\n\r\n\r\nno\r\nno\r\n1\r\n/a/\r\n/b/\r\n");
    fixtures::ScriptedMessages messages;
    platform::NullProgress progress;
    DataEditor editor(messages, progress);
    editor.startUp(file, "/x/");
    editor.selectPath(1); // "/b/"
    Preferences prefs = editor.preferences();
    prefs.addPath("/0/"); // sorts first: "/b/" moves to position 2
    ASSERT_TRUE(editor.acceptPreferences(prefs));
    ASSERT_EQ(editor.selectedPath(), 2);
    EXPECT_EQ(editor.settings().paths.at(editor.selectedPath()), "/b/");
}

// The list sorts as it is filled: added as c, a, b, it holds a:/, b:/, c:/. Default number 2 is
// therefore b:/, at position 1.
Settings threeFolders() {
    Settings s;
    for (const char* f : {"c:/", "a:/", "b:/"})
        s.paths.add(f);
    s.DefaultPathIndex = 2;
    return s;
}

TEST(Preferences, DefaultIndexFollowsItsFolderThroughDeletes) {
    Preferences p(threeFolders());
    ASSERT_EQ(p.paths.items(), (std::vector<std::string>{"a:/", "b:/", "c:/"}));
    struct Step {
        const char* remove;
        int defaultIndex;
    };
    // Deleting c:/, behind the default, leaves 2. Deleting b:/, the default itself, hands it to
    // a:/ as number 1. Deleting the last folder gives 0.
    for (const Step s : {Step{"c:/", 2}, Step{"b:/", 1}, Step{"a:/", 0}}) {
        p.selected = p.paths.find(s.remove);
        p.deleteSelected();
        EXPECT_EQ(p.DefaultPathIndex, s.defaultIndex) << s.remove;
    }
    p.deleteSelected(); // nothing selected: nothing happens
    EXPECT_TRUE(p.paths.empty());
}

TEST(Preferences, DeletingTheFirstFolderMovesTheDefaultToTheEntryNowFirst) {
    Preferences p(threeFolders());
    p.selected = 0; // a:/ while the default is b:/
    p.deleteSelected();
    // b:/ moves from position 1 to 0, so its number drops from 2 to 1 and the default is still the
    // same folder.
    EXPECT_EQ(p.DefaultPathIndex, 1);
    EXPECT_EQ(p.paths.at(0), "b:/");
}

TEST(Preferences, AddingBeforeTheDefaultShiftsItAndDuplicatesAreNotAdded) {
    struct Case {
        const char* folder;
        int defaultIndex;
        int size;
    };
    // "0:/" sorts before b:/ and pushes it to number 3; "bb:/" sorts after it. "b:" counts as the
    // existing "b:/", so the size stays 3.
    for (const Case c : {Case{"0:/", 3, 4}, Case{"bb:/", 2, 4}, Case{"b:", 2, 3}, Case{"b:/", 2, 3}}) {
        Preferences p(threeFolders());
        p.addPath(c.folder);
        EXPECT_EQ(p.DefaultPathIndex, c.defaultIndex) << c.folder;
        EXPECT_EQ(p.paths.size(), c.size) << c.folder;
    }
}

TEST(Preferences, ClearAsksFirstAndLeavesTheDefaultIndex) {
    const Settings original = threeFolders();
    fixtures::ScriptedMessages messages;
    Preferences p(original);
    messages.answer(false);
    p.clearList(messages);
    EXPECT_EQ(p.paths.size(), 3);
    EXPECT_EQ(messages.last().text, "This will clear the entire path list. Proceed ?");
    EXPECT_EQ(messages.last().kind, Kind::WarningYesNo);
    messages.answer(true);
    p.clearList(messages);
    EXPECT_TRUE(p.paths.empty());
    // Clearing empties the list but keeps the number 2; only setting a default on the empty list
    // brings it to 0.
    EXPECT_EQ(p.DefaultPathIndex, original.DefaultPathIndex);
    p.setSelectedAsDefault();
    EXPECT_EQ(p.DefaultPathIndex, 0);
}

} // namespace
