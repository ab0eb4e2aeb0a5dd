/*
 * Checks how a chosen file is matched to an editor. editorFor decides from a name and a first byte
 * alone, so a table covers it without touching the disk. chooseEditor works on a real path: it
 * first finishes an interrupted save in the folder, then looks at the file, and reports a refusal
 * through the messages. The tests therefore check both the editor kind returned and what was said.
 */
#include "EnhancedFiles.h"
#include "InterruptedSave.h"

#include "enhanced/core/Dispatch.h"
#include "enhanced/core/Messages.h"

#include <gtest/gtest.h>

namespace {

using namespace enhanced;
using namespace enhancedtest;

// The first byte is optional so that a file with nothing to read can be told from one that starts
// with the byte 0.
struct DispatchCase {
    const char* name;
    std::optional<std::uint8_t> firstByte;
    EditorKind expected;
};

// The rows for index.bin and game.exe show the order of the rules: both start with 48, the byte of
// a player file, but the final n sends the first to the history editor. For the others the byte
// decides, so tmdata.db1 is refused when it starts with 54.
TEST(Dispatch, NameEndingInNFirstThenTheFirstByte) {
    const DispatchCase cases[] = {
        {"players.db1", 48, EditorKind::Player},
        {"tmdata.db1", 44, EditorKind::Team},
        {"mgdata.db1", 17, EditorKind::Manager},
        {"plhist98.bin", 0, EditorKind::History},
        {"PLHIST98.BIN", 0, EditorKind::History},
        // Only the last character counts: any name ending in n goes to the history editor, whatever it holds.
        {"index.bin", 48, EditorKind::History},
        {"plhist98.bin", std::nullopt, EditorKind::History},
        {"tmdata.db1", 54, EditorKind::None}, // the 1024-byte team layout
        {"mgdata.db1", 16, EditorKind::None}, // the 241-byte manager form
        {"pldata1.db1", 47, EditorKind::None},
        {"players.db1", std::nullopt, EditorKind::None},
        {"game.exe", 48, EditorKind::Player},
    };
    for (const auto& c : cases)
        EXPECT_EQ(editorFor(c.name, c.firstByte), c.expected) << c.name;
}

TEST(Dispatch, AnInterruptedSaveOfTheFilesFolderIsFinishedAndSaidBeforeTheFileIsRead) {
    fixtures::TempDir dir;
    const auto players = put(dir, "players.db1", playersFile(2));
    const auto managers = put(dir, "mgdata.db1", managersFile(2));
    // The players file on disk holds two players and the pending one three, so the last check can
    // tell whether the save was finished.
    std::vector<gamedata::PendingFile> files = {{players, playersFile(3)}, {managers, managersFile(2)}};
    fixtures::interruptSave(dir.path(), files);
    fixtures::ScriptedMessages messages;
    EXPECT_EQ(chooseEditor(players, messages), EditorKind::Player);
    ASSERT_EQ(messages.messages().size(), 1u);
    // A warning and not an error, since the file is still opened afterwards.
    EXPECT_EQ(messages.last().kind, fixtures::ScriptedMessages::Kind::Warning);
    EXPECT_NE(messages.last().text.find("it has now been finished"), std::string::npos)
        << messages.last().text;
    EXPECT_EQ(gamedata::readFile(players), playersFile(3));
}

// A split data set's player file starts with players.db1's version byte; opened as players.db1 every field
// would be read and written 4 bytes off. It is refused, saying what it is.
TEST(Dispatch, ASplitDataSetsPlayerFileIsRefusedSayingWhatItIs) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    // The content is that of a valid players.db1, so the name alone must cause the refusal, in
    // small or capital letters.
    for (const char* name : {"pldata1.db1", "PLDATA3.DB1"}) {
        const auto path = put(dir, name, playersFile(2));
        EXPECT_EQ(chooseEditor(path, messages), EditorKind::None) << name;
        EXPECT_EQ(messages.last().kind, fixtures::ScriptedMessages::Kind::Error);
        EXPECT_EQ(messages.last().text,
                  notCorrectFile(path,
                                 "it is a player file of a data set split over pldata1.db1 to pldata3.db1, "
                                 "whose records are laid out differently from those of players.db1. The "
                                 "editor opens the 1997-98 players.db1 only; the database editor TQ2ED opens "
                                 "split data sets."));
    }
}

TEST(Dispatch, ChoosingAFileReadsItsFirstByteAndRefusesOthersNamingTheFile) {
    fixtures::TempDir dir;
    fixtures::ScriptedMessages messages;
    EXPECT_EQ(chooseEditor(put(dir, "players.db1", playersFile(2)), messages), EditorKind::Player);
    EXPECT_EQ(chooseEditor(put(dir, "mgdata.db1", managersFile(2)), messages), EditorKind::Manager);
    EXPECT_EQ(chooseEditor(put(dir, "tmdata.db1", teamsFile(2)), messages), EditorKind::Team);
    // An empty file is accepted here because its name already decides; empty.db1 below needs a
    // first byte and is refused.
    EXPECT_EQ(chooseEditor(put(dir, "plhist98.bin", Bytes{}), messages), EditorKind::History);
    EXPECT_TRUE(messages.empty());

    // A team file with 1024-byte records starts with 54, while the 776-byte ones from teamsFile
    // are accepted.
    const auto format = fixtures::teamFormat(1024);
    const auto wide = put(dir, "wide.db1", fixtures::teamFileBytes(format, fixtures::makeTeams(1, format)));
    EXPECT_EQ(chooseEditor(wide, messages), EditorKind::None);
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.last().kind, fixtures::ScriptedMessages::Kind::Error);
    // rfind with position 0 matches at the very start or not at all, so this tests how the text
    // begins.
    EXPECT_EQ(messages.last().text.rfind(text::kNotCorrectFile, 0), 0u);
    EXPECT_NE(messages.last().text.find(wide.string() + ": it starts with the byte 54"), std::string::npos);

    messages.clear();
    EXPECT_EQ(chooseEditor(put(dir, "empty.db1", Bytes{}), messages), EditorKind::None);
    EXPECT_NE(messages.last().text.find("the file is empty"), std::string::npos);

    messages.clear();
    EXPECT_EQ(chooseEditor(dir / "gone.db1", messages), EditorKind::None);
    // The whole text is compared, so a missing file must not be reported with the opening used for
    // a wrong one.
    EXPECT_EQ(messages.last().text, (dir / "gone.db1").string() + ": does not exist.");
}

} // namespace
