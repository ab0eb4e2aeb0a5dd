// The patcher's forms wired to its core: choose the folder, edit, apply, save, and read the bytes back.
#include "DemoFolder.h"
#include "ExeImage.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "patcher/core/ExeCatalog.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/Competitionfrm.h"
#include "patcher/ui/Editor.h"
#include "patcher/ui/Leaguestr.h"
#include "patcher/ui/Miscfrm.h"
#include "patcher/ui/Path.h"
#include "patcher/ui/Savegamefrm.h"
#include "patcher/ui/Wcqualfrm.h"

#include "gamedata/FileIO.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace patcher;
using fixtures::ScriptedMessages;

namespace {

std::string fileText(const std::filesystem::path& path) {
    const auto b = gamedata::readFile(path);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

template <class T = QWidget> T* child(QWidget* form, const char* name) {
    T* w = form->findChild<T*>(name);
    if (!w) qFatal("no control %s in %s", name, qPrintable(form->objectName()));
    return w;
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

void retype(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // Key clicks carry Latin-1 only; other letters arrive as a typed insertion.
    if (text.toLatin1() == text.toUtf8()) QTest::keyClicks(edit, text);
    else edit->insert(text);
}

} // namespace

class PatcherFlows : public QObject {
    Q_OBJECT

    std::unique_ptr<fixtures::TempDir> dir;
    ScriptedMessages messages;
    std::unique_ptr<Path> path;
    std::unique_ptr<Editor> editor;

    Editor* chooseDemoFolder() {
        path = std::make_unique<Path>(messages);
        connect(path.get(), &Path::loaded, this, [this](const GameLocation& game, const ExeData& data) {
            editor = std::make_unique<Editor>(game, data, messages);
            editor->show();
        });
        path->show();
        path->setFolder(QString::fromStdString(dir->path().string()));
        click(child<QPushButton>(path.get(), "Command1"));
        return editor.get();
    }

  private slots:
    void init() {
        dir = std::make_unique<fixtures::TempDir>();
        fixtures::writeDemoFolder(dir->path());
        messages.clear();
        editor.reset();
        path.reset();
    }

    void theFileListShowsOnlyTheTwoGameFiles() {
        path = std::make_unique<Path>(messages);
        path->setFolder(QString::fromStdString(dir->path().string()));
        QStringList shown;
        auto* list = child<QListWidget>(path.get(), "File1");
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, (QStringList{"tmdata.db1", "tq2e16.exe"}));
    }

    void loadItRefusesAFolderWithoutTheExecutable() {
        std::filesystem::remove(dir->path() / "tq2e16.exe");
        QVERIFY(chooseDemoFolder() == nullptr);
        QCOMPARE(messages.last().kind, ScriptedMessages::Kind::Error);
        QVERIFY(messages.last().text.find("holds no tq2e16.exe") != std::string::npos);
    }

    void aCompetitionNameEditedAppliedAndSavedReachesEveryPlace() {
        Editor* menu = chooseDemoFolder();
        QVERIFY(menu);
        click(child(menu, "Label3"));
        Competitionfrm* form = menu->competitions();
        QVERIFY(form->isVisible());
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 1"));
        retype(child<QLineEdit>(form, "Text1"), "Italy");
        retype(child<QLineEdit>(form, "Text4"), "Lazio");
        click(child(form, "Command2"));
        click(child(form, "Command1"));
        QVERIFY(!form->isVisible());

        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        QCOMPARE(messages.last().text, std::string("Data saved to tq2e16.exe"));

        const std::string exe = fileText(dir->path() / "tq2e16.exe");
        const ExeField& name = kExeCatalog[fieldIndex("CompetitionName", 1)];
        QCOMPARE(exe.substr(name.home, 7), std::string("Italy  "));
        for (std::uint32_t o : name.furtherOffsets())
            QCOMPARE(exe.substr(o, 7), std::string("Italy  "));
        QCOMPARE(exe.substr(0x14EB90, 7), std::string("Lazio\0\0", 7));
    }

    void aCharacterTheGameCannotHoldIsRefusedByApply() {
        Editor* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        Competitionfrm* form = menu->competitions();
        const ExeData before = menu->session().data;
        retype(child<QLineEdit>(form, "Text10"), QString::fromUtf8("\u0141\u00f3d\u017a"));
        click(child(form, "Command2"));
        QCOMPARE(messages.last().text,
                 std::string("\"Name of the game\" holds a character that the game's texts cannot hold."));
        QVERIFY(menu->session().data == before);
        retype(child<QLineEdit>(form, "Text10"), QString::fromUtf8("\u00d3d\u00e9"));
        click(child(form, "Command2"));
        QCOMPARE(menu->session().data.value("GameName"), std::string("\xD3"
                                                                     "d\xE9"));
    }

    void pagingDropsUnappliedEditsAndHidesWhatALeagueLacks() {
        Editor* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        Competitionfrm* form = menu->competitions();
        auto* next = child<QPushButton>(form, "Command3");
        click(next);
        retype(child<QLineEdit>(form, "Text2"), "Coppa");
        for (int i = 0; i < 10; ++i)
            click(next);
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 9"));
        click(child(form, "Command4"));
        QCOMPARE(child<QPushButton>(form, "Command5")->text(), QString("League 8"));
        QVERIFY(!child(form, "Text14")->isVisible());
        QVERIFY(child(form, "Text18")->isVisible());
        QCOMPARE(child<QLineEdit>(form, "Text1")->maxLength(), 10);
        while (child<QPushButton>(form, "Command5")->text() != "League 2")
            click(child(form, "Command4"));
        QCOMPARE(child<QLineEdit>(form, "Text2")->text(), QString("Coppa Italia"));
    }

    void aClubMovedBetweenDivisionsIsSavedIntoTheTeamFile() {
        Editor* menu = chooseDemoFolder();
        click(child(menu, "Label3"));
        Competitionfrm* form = menu->competitions();
        click(child(form, "Command3")); // Italy: ISA, ISB
        click(child(form, "Command6"));
        Leaguestr* league = form->leagueStructure();
        QVERIFY(league->isVisible());
        QVERIFY(!child(league, "Command5")->isEnabled());
        QVERIFY(!child(league, "D3T_0")->isVisible());

        auto* third = child<ClickLabel>(league, "D2T_2");
        const QString moved = third->text();
        const QString following = child<ClickLabel>(league, "D2T_3")->text();
        const int firstCount = league->state().DivisionCountShown(0);
        click(third);
        click(child(league, "Command2"));
        QCOMPARE(third->text(), following);
        QCOMPARE(child<ClickLabel>(league, QString("D1T_%1").arg(firstCount).toUtf8())->text(), moved);
        click(child(league, "Command4"));
        QVERIFY(messages.empty());

        const std::string teams = fileText(dir->path() / "tmdata.db1");
        const TeamSlot& slot = league->state().slot(league->state().entry(0, firstCount));
        QCOMPARE(teams.substr(slot.position, 3), std::string("ISA"));
    }

    void anUneditedAboutTextIsGivenBackByteForByte() {
        // A lone CR and a no-break space cannot survive a round through the box; Done must not change them.
        Editor* menu = chooseDemoFolder();
        const std::string about = "TQH16\rby us\xA0" "and friends\r\nThanks";
        menu->session().data.value("AboutText") = about;
        click(child(menu, "Label6"));
        click(child(menu->misc(), "Command1"));
        QCOMPARE(menu->session().data.value("AboutText"), about);
    }

    void worldCupDoneRefusesABoxThatIsNotANumber() {
        Editor* menu = chooseDemoFolder();
        click(child(menu, "Label4"));
        Wcqualfrm* form = menu->worldCup();
        QLineEdit* wins = form->box(WcColumn::Wins, 5);
        retype(wins, "45");
        QCOMPARE(wins->text(), QString("4")); // one character at most
        retype(child<QLineEdit>(form, "Draws_5"), "2");
        retype(child<QLineEdit>(form, "Plus_6"), "");
        click(child(form, "Command1"));
        QVERIFY(form->isVisible());
        QCOMPARE(messages.last().text,
                 std::string("'' is not a valid number for England (2nd Group), column \"+\"."));

        retype(child<QLineEdit>(form, "Plus_6"), "12");
        click(child(form, "Command1"));
        QVERIFY(!form->isVisible());
        click(child(menu, "Label8"));
        click(child(menu->saveOrLoad(), "Label2"));
        const std::string row = fileText(dir->path() / "tq2e16.exe").substr(0xF8912, 7);
        QCOMPARE(int(row[1]), 4);
        QCOMPARE(int(row[2]), 2);
        QCOMPARE(int(row[6]), 14);
    }
};

QTEST_MAIN(PatcherFlows)
#include "PatcherFlowsTest.moc"
