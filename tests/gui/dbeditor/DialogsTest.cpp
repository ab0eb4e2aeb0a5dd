// The load, save, preferences and add-path dialogs.
#include "GuiHarness.h"

#include "dbeditor/core/DataEditor.h"
#include "dbeditor/ui/AddFolderDialog.h"
#include "dbeditor/ui/DatabaseEditorWindow.h"
#include "dbeditor/ui/LoadKindsDialog.h"
#include "dbeditor/ui/SaveKindsDialog.h"
#include "dbeditor/ui/StartPage.h"
#include "platform/qt/QtCollation.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace dbeditor;
using namespace guitest;

namespace {
// Leaves a file with a single byte in it. The path dialog is tested on file names, so the content
// does not matter.
void touch(const fs::path& file) {
    std::ofstream(file) << "x";
}
} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void theListsSortAsTheLocaleDoes() {
        struct Case {
            const char* locale;
            std::vector<std::string> sorted; // code page 1252
        };
        // German sorts \xD6 with O, Swedish puts it after Z, so the same words need two orders.
        // The literals are split after some escapes because a hex escape takes in each hex digit
        // that follows, such as the b of berg.
        const Case cases[] = {
            {"de_DE",
             {"\xC9tienne", "Nagy",
              "\xD6"
              "berg",
              "oberst",
              "Pe\xF1"
              "a",
              "Zola"}},
            {"sv_SE",
             {"\xC9tienne", "Nagy", "oberst",
              "Pe\xF1"
              "a",
              "Zola",
              "\xD6"
              "berg"}},
        };
        for (const Case& c : cases) {
            const platform::QtCollation collation{QLocale(c.locale)};
            // Starts from the reverse of the expected order. As the sort is stable, two words with
            // equal keys would stay reversed and fail the comparison.
            std::vector<std::string> texts = c.sorted;
            std::reverse(texts.begin(), texts.end());
            std::stable_sort(texts.begin(), texts.end(), [&](const std::string& a, const std::string& b) {
                return collation.sortKey(a) < collation.sortKey(b);
            });
            QVERIFY2(texts == c.sorted, c.locale);
            QVERIFY2(collation.sortKey("NAGY") != collation.sortKey("nagy"), "case decides last, not never");
            // The y against z decides although the case differs as well, so case must count for
            // less than the letters.
            QVERIFY2(collation.sortKey("NAGY") < collation.sortKey("nagz"), "case aside at first");
        }
    }

    void addPathListsTheDataFilesInAnyLetterCase() {
        fixtures::TempDir dir;
        for (const char* name : {"PLDATA1.DB1", "tmdata.db1", "PlHist.Bin", "plhist98.bin", "notes.txt"})
            touch(dir / name);
        fs::create_directories(dir / "empty");
        AddFolderDialog form;
        // A folder without data files comes first, to see the add button disabled before the next
        // folder enables it.
        form.setFolder(QString::fromStdString((dir / "empty").string()));
        QVERIFY(form.files().isEmpty());
        QVERIFY(!form.findChild<QPushButton*>("AddPathButton")->isEnabled());

        form.setFolder(QString::fromStdString(dir.path().string()));
        // The three history files, as the editor opens any of them.
        QCOMPARE(form.files(), (QStringList{"PLDATA1.DB1", "PlHist.Bin", "plhist98.bin", "tmdata.db1"}));
        auto* add = form.findChild<QPushButton*>("AddPathButton");
        QVERIFY(add->isEnabled());
        QVERIFY(!form.findChild<QWidget*>("FileList")->isEnabled());
        // Queued before exec(), which blocks until the dialog closes. The click then runs inside
        // the dialog's own event loop.
        QTimer::singleShot(0, [add] { QTest::mouseClick(add, Qt::LeftButton); });
        QCOMPARE(form.exec(), int(QDialog::Accepted));
        QCOMPARE(form.chosenFolder(), QString::fromStdString(dir.path().string()));
    }

    void loadDialogActsOnlyWithACheckedEnabledBox() {
        LoadKindsDialog form;
        QCOMPARE(form.windowTitle(), QString("TQ2ED: Load data files"));
        // Runs inside choose() below, once the dialog's event loop has started. It must end by
        // closing the dialog, or choose() would not return.
        QTimer::singleShot(0, [&form] {
            QVERIFY(form.box(1)->isChecked() &&
                    !form.box(1)->isEnabled()); // every box checked, the missing disabled
            for (int i = 0; i < 4; ++i)
                form.box(i)->setChecked(false);
            QTest::mouseClick(form.okButton(), Qt::LeftButton); // nothing checked: stays open
            QVERIFY(form.isVisible());
            form.box(2)->setChecked(true);
            QTest::mouseClick(form.okButton(), Qt::LeftButton);
        });
        // Kinds 0 and 2 are offered. The callback clears all four boxes and checks box 2 again, so
        // the result holds kind 2 alone.
        const auto chosen = form.choose({true, false, true, false});
        QVERIFY(chosen);
        QCOMPARE(*chosen, (LoadedKinds{false, false, true, false}));
    }

    void saveDialogOffersTheLoadedKinds() {
        SaveKindsDialog form;
        QCOMPARE(form.windowTitle(), QString("TQ2ED: Save data files"));
        form.offer({true, false, false, true});
        // All four boxes are checked, yet the result has just kinds 0 and 3. A checked box counts
        // only if its kind was offered as loaded.
        QCOMPARE(form.chosen(), (LoadedKinds{true, false, false, true}));
        for (int i = 0; i < 4; ++i)
            QVERIFY(form.box(i)->isChecked());
        QCOMPARE(form.box(1)->text(), QString("&Team data"));

        // A kind the open left read-only is offered unchecked, saying why.
        form.offer({true, true, false, true}, {false, true, false, false});
        // Kind 1 is loaded but read-only, so it starts unchecked and drops out of the result. Its
        // box stays enabled, which leaves the choice to the user.
        QCOMPARE(form.chosen(), (LoadedKinds{true, false, false, true}));
        QVERIFY(form.box(1)->isEnabled());
        QVERIFY(form.box(1)->toolTip().startsWith("Read-only"));
        QVERIFY(form.box(0)->toolTip().isEmpty());
    }

    void preferencesAskBeforeDroppingEditsIsOnByDefaultAndOkKeepsItsBox() {
        fixtures::TempDir dir;
        writeSettings(dir / "tq2ed.dat", dir / "data");
        fixtures::ScriptedMessages messages;
        DatabaseEditorWindow form(messages, dir / "tq2ed.dat");
        form.show();
        // The first pass expects the box checked by default and clicks it off. The second expects
        // it off, which shows that OK kept the value, and clicks it on again. After each pass the
        // setting is the opposite of checked.
        for (const bool checked : {true, false}) {
            // Has to be queued before the preferences button is clicked, because that click stays
            // inside the modal dialog until the OK below ends it.
            QTimer::singleShot(0, [checked] {
                auto* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog);
                auto* box = dialog->findChild<QCheckBox*>("AskBeforeDropBox");
                QVERIFY(box);
                QCOMPARE(box->isChecked(), checked); // the settings' value is shown
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
            });
            QTest::mouseClick(form.startPage()->preferencesButton(), Qt::LeftButton);
            QCOMPARE(form.editor().settings().AskBeforeDropping, !checked);
        }
        QVERIFY(messages.empty());
    }

    void preferencesOkInstallsTheReplacementsAndPaths() {
        fixtures::TempDir dir;
        writeSettings(dir / "tq2ed.dat", dir / "data");
        fixtures::ScriptedMessages messages;
        DatabaseEditorWindow form(messages, dir / "tq2ed.dat");
        form.show();
        QTimer::singleShot(0, [] {
            auto* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QString("TQ2ED Preferences"));
            QCOMPARE(dialog->findChild<QComboBox*>("PathList")->count(), 1);
            // Fills in the replacement names. They count for the editor once OK is pressed, which
            // the check of LanguageReplacements after the dialog confirms.
            QTest::mouseClick(dialog->findChild<QPushButton*>("DefaultButton"), Qt::LeftButton);
            QCOMPARE(dialog->findChild<QLineEdit*>("ConcacafBox")->text(), QString("CONCACAF"));
            QTest::mouseClick(dialog->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        QTest::mouseClick(form.startPage()->preferencesButton(), Qt::LeftButton);
        QCOMPARE(form.editor().settings().LanguageReplacements[0], std::string("Europe"));
        // The folder list passes through the dialog as well, so OK must give back the path that
        // the settings file held.
        QCOMPARE(form.startPage()->pathList()->currentText(),
                 QString::fromStdString(folderText(dir / "data")));
        QVERIFY(messages.empty());
    }
};

QTEST_MAIN(DialogsTest)
#include "DialogsTest.moc"
