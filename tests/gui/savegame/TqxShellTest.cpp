// TQX's shell: the game-folder setting, the setup and open windows, the menu's refusals without a slot and
// the question on exit.
#include "TqxHarness.h"

#include "savegame/ui/ManagerSelectionWindow.h"
#include "savegame/ui/OptionsDialog.h"
#include "savegame/ui/PlayerSelectionWindow.h"
#include "savegame/ui/RowListModel.h"
#include "savegame/ui/SelectionWindow.h"

#include "savegame/core/Savegame.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>

#include <fstream>

using namespace savegame;
using namespace tqxtest;
using Kind = fixtures::ScriptedMessages::Kind;

class TqxShell : public QObject {
    Q_OBJECT

  private slots:
    // The value is found under either spelling and reads back what was written; nothing stored gives the
    // default folder.
    void gameFolderSetting() {
        struct Case {
            const char* name;
            const char* ini;
            QString expected;
        };
        const Case cases[] = {
            {"read spelling", "[General]\nTQPath=/games/tq2\n", "/games/tq2"},
            {"written spelling", "[General]\nTQpath=/games/tq2b\n", "/games/tq2b"},
            {"other case", "[General]\ntqpath=/games/lower\n", "/games/lower"},
            {"nothing stored", "[General]\nVersion=v1.0\n", GameFolderSetting::defaultFolder()},
            {"quoted, with a comma", "[General]\nTQPath=\"/games/a, b\"\n", "/games/a, b"},
            {"escaped, as ./run writes it", "[General]\nTQPath=\"/g\\\\a\\\"b\"\n", "/g\\a\"b"},
        };
        for (const Case& c : cases) {
            fixtures::TempDir dir;
            const QString file = QString::fromStdString((dir / "tqx.ini").string());
            std::ofstream(dir / "tqx.ini") << c.ini;
            QCOMPARE_EQ(GameFolderSetting(file).folder(), c.expected);
            // Whatever was there, a stored folder is the one read next, and the version is written with it.
            GameFolderSetting setting(file);
            QVERIFY2(setting.store("/elsewhere"), c.name);
            QCOMPARE_EQ(GameFolderSetting(file).folder(), QString("/elsewhere"));
            QCOMPARE_EQ(QSettings(file, QSettings::IniFormat).value("Version").toString(), QString("v1.0"));
        }
    }

    void openWindowShowsTheSlotsOfTheIndex() {
        Tqx tqx;
        tqx.main->action("Opensavegame1")->trigger();
        OpenSlotDialog* open = tqx.main->openForm();
        QVERIFY(open->isVisible());
        const std::pair<QString, bool> expected[] = {{"First season", true},
                                                     {"Second", true},
                                                     {"No marker", false},
                                                     {"", false},
                                                     {"", false},
                                                     {"", false},
                                                     {"", false}};
        for (int n = 1; n <= 7; ++n) {
            QPushButton* b = child<QPushButton>(open, qPrintable(QString("Button%1").arg(n)));
            QCOMPARE_EQ(b->text(), expected[n - 1].first);
            QCOMPARE_EQ(b->isEnabled(), expected[n - 1].second);
        }
        for (const char* bar : {"ProgressBar1", "ProgressBar2", "ProgressBar3"})
            QCOMPARE_EQ(child<QProgressBar>(open, bar)->value(), 0);
    }

    void openingASlotLoadsItAndCloses() {
        Tqx tqx;
        QVERIFY(tqx.openSlot(2));
        QCOMPARE_EQ(tqx.main->savegame().players().size(), std::size_t{60});
        for (const char* bar : {"ProgressBar1", "ProgressBar2", "ProgressBar3"}) {
            auto* b = child<QProgressBar>(tqx.main->openForm(), bar);
            QCOMPARE_EQ(b->value(), b->maximum());
        }
        QVERIFY(child<QLabel>(tqx.main.get(), "lbl_Status")->text().startsWith("Slot 2 of "));
        QVERIFY(tqx.messages.empty());
    }

    // The manager selection keeps its rows when it closes, but not into another slot: they would name
    // other managers there.
    void anotherSlotEmptiesTheManagerList() {
        Tqx tqx;
        QVERIFY(tqx.openSlot(1));
        tqx.main->action("ManagerEdit1")->trigger();
        click(child<QPushButton>(tqx.main->managerSelection(), "bt_Search"));
        const int rows = tqx.main->managerSelection()->rows()->rowCount();
        QVERIFY(rows > 0);
        tqx.main->managerSelection()->close();
        QCOMPARE_EQ(tqx.main->managerSelection()->rows()->rowCount(), rows);
        QVERIFY(tqx.openSlot(2));
        QCOMPARE_EQ(tqx.main->managerSelection()->rows()->rowCount(), 0);
    }

    void aMissingIndexIsNamed() {
        Tqx tqx;
        std::filesystem::remove(tqx.folder / "gamess16.idx");
        tqx.main->action("Opensavegame1")->trigger();
        QVERIFY(!tqx.main->openForm()->isVisible());
        QCOMPARE_EQ(tqx.messages.last().kind, Kind::Error);
        QVERIFY(tqx.messages.last().text.find("gamess16.idx") != std::string::npos);
    }

    // A slot that cannot be read is refused whole: the slot open before stays open, and the window stays
    // up for another choice.
    void aBrokenSlotLeavesTheOpenOne() {
        Tqx tqx;
        QVERIFY(tqx.openSlot(1));
        const std::size_t players = tqx.main->savegame().players().size();
        std::filesystem::resize_file(tqx.folder / "tmdata2.s16", 100);
        QVERIFY(!tqx.openSlot(2));
        QCOMPARE_EQ(tqx.messages.last().kind, Kind::Error);
        QVERIFY(tqx.messages.last().text.find("tmdata2.s16") != std::string::npos);
        QCOMPARE_EQ(tqx.main->savegame().openSlot(), 1);
        QCOMPARE_EQ(tqx.main->savegame().players().size(), players);
        QVERIFY(tqx.main->openForm()->isVisible());
    }

    void menusWantAnOpenSlot() {
        Tqx tqx;
        for (const char* item : {"PlayerEdit1", "TeamEdit1", "RulesEdit1"}) {
            tqx.messages.clear();
            tqx.main->action(item)->trigger();
            QCOMPARE_EQ(tqx.messages.last().text, std::string(kOpenBeforeEdit));
        }
        QVERIFY(!tqx.main->playerSelection()->isVisible());
        tqx.main->action("Savesavegame1")->trigger();
        QCOMPARE_EQ(tqx.messages.last().text, std::string(kOpenBeforeSave));
        // The manager selection opens all the same, and finds nothing.
        tqx.messages.clear();
        tqx.main->action("ManagerEdit1")->trigger();
        QVERIFY(tqx.main->managerSelection()->isVisible());
        click(child<QPushButton>(tqx.main->managerSelection(), "bt_Search"));
        QCOMPARE_EQ(tqx.main->managerSelection()->rows()->rowCount(), 0);
        QVERIFY(tqx.messages.empty());
    }

    // Closing the setup window, whichever way, stores the folder it shows; a stored folder that is gone
    // leaves the list where it was.
    void setupStoresTheFolderShown() {
        Tqx tqx;
        tqx.main->action("Setup1")->trigger();
        OptionsDialog* options = tqx.main->optionsForm();
        QVERIFY(options->isVisible());
        QCOMPARE_EQ(options->folder(), native(tqx.folder.path()));
        fixtures::TempDir other;
        QVERIFY(options->setFolder(native(other.path())));
        QVERIFY(!options->setFolder(native(other / "gone")));
        options->close();
        QCOMPARE_EQ(tqx.setting->folder(), native(other.path()));

        tqx.setting->store(native(other / "gone"));
        tqx.main->action("Setup1")->trigger();
        QCOMPARE_EQ(options->folder(), native(other.path()));
        click(child<QPushButton>(options, "bt_Close"));
        QCOMPARE_EQ(tqx.setting->folder(), native(other.path()));
    }

    // The backup option: on by default, a box of the setup window, stored beside the folder and followed by
    // the saves of the run.
    void setupHoldsTheBackupOption() {
        Tqx tqx;
        QVERIFY(tqx.setting->backups());
        QVERIFY(tqx.openSlot(1));
        const auto players = bytesOf(tqx.folder / "pldata1.s16");
        tqx.main->savegame().players()[0].strings[0] = "Changed";
        tqx.main->savegame().markChanged();
        tqx.main->action("Savesavegame1")->trigger();
        QVERIFY(tqx.messages.empty());
        QVERIFY(bytesOf(tqx.folder / "pldata1.s16.bak") == players);

        tqx.main->action("Setup1")->trigger();
        OptionsDialog* options = tqx.main->optionsForm();
        auto* box = child<QCheckBox>(options, "cb_Backups");
        QCOMPARE_EQ(box->text(), QString("Keep .bak copies of original files"));
        QVERIFY(box->isChecked());
        click(box);
        click(child<QPushButton>(options, "bt_Close"));
        QVERIFY(!tqx.setting->backups());
        QVERIFY(!tqx.main->savegame().backups().enabled());
        QVERIFY(tqx.openSlot(2));
        tqx.main->savegame().markChanged();
        tqx.main->action("Savesavegame1")->trigger();
        QVERIFY(tqx.messages.empty());
        QVERIFY(!fs::exists(tqx.folder / "pldata2.s16.bak"));

        // The next run reads the option back.
        savegame::SavegameExplorerWindow next(*tqx.setting, tqx.messages);
        QVERIFY(!next.savegame().backups().enabled());
    }

    // With unsaved changes the close asks; No closes without writing, Yes saves first.
    void closingAsksAboutChanges() {
        for (bool yes : {false, true}) {
            Tqx tqx;
            QVERIFY(tqx.openSlot(1));
            QVERIFY(tqx.main->close()); // nothing changed: no question
            QVERIFY(tqx.messages.empty());
            tqx.main->show();
            tqx.main->savegame().players()[0].strings[0] = "Changed";
            tqx.main->savegame().markChanged();
            const auto before = bytesOf(tqx.folder / "pldata1.s16");
            tqx.messages.answer(yes);
            QVERIFY(tqx.main->close());
            QCOMPARE_EQ(tqx.messages.last().text, std::string(kSaveChangesQuestion));
            QCOMPARE_EQ(bytesOf(tqx.folder / "pldata1.s16") == before, !yes);
            QCOMPARE_EQ(tqx.main->savegame().changed(), !yes);
        }
    }
};

QTEST_MAIN(TqxShell)
#include "TqxShellTest.moc"
