#pragma once
// What the window tests share: a data set and a settings file in a temporary folder, and a way to answer
// the modal dialog that the next command opens.
#include "Fixtures.h"
#include "ScriptedMessages.h"
#include "TempDir.h"

#include "dbeditor/core/LoadDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

namespace guitest {

namespace fs = std::filesystem;

using fixtures::folderText;

/// tq2ed.dat naming `folder` as the only and default path.
inline void writeSettings(const fs::path& file, const fs::path& folder) {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 6; ++i)
        out << "\r\n";
    out << "no\r\nno\r\n1\r\n" << folderText(folder) << "\r\n";
}

/// A small data set in the demo's layouts.
inline fixtures::DataSetSpec demoLikeDataSet() {
    return fixtures::demoLayouts(40, 30, 10, 20);
}

/// Clicks the button `buttonName` of the modal dialog that the next command opens.
inline void pressInNextDialog(const char* buttonName) {
    QTimer::singleShot(0, [buttonName] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY2(dialog, "no modal dialog is open");
        auto* button = dialog->findChild<QPushButton*>(buttonName);
        QVERIFY2(button, buttonName);
        QTest::mouseClick(button, Qt::LeftButton);
    });
}

/// The load dialog answered with every kind found.
class AllKinds final : public dbeditor::LoadDialog {
  public:
    std::optional<dbeditor::LoadedKinds> choose(const dbeditor::LoadedKinds& available) override {
        return available;
    }
};

} // namespace guitest
