// TQH16: edits the competition names, cup winners, World Cup tables and other data built into the game's
// executable, and the league structure in tmdata.db1.
#include "patcher/ui/FormKit.h"
#include "patcher/ui/GameFolderWindow.h"
#include "patcher/ui/MenuWindow.h"
#include "patcher/ui/Screenshots.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ProgramIdentity.h"
#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QCommandLineParser>

#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::setProgramIdentity("TQH16", "tqh16");
    platform::setUpAccessibility();
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshots(
        "screenshots", "Open the current folder, picture every form into DIR, exit.", "DIR");
    options.addOption(screenshots);
    options.process(app);

    platform::QtMessageService messages("TQH16");
    if (options.isSet(screenshots)) return patcher::takeScreenshots(options.value(screenshots), messages);

    patcher::GameFolderWindow path(messages);
    messages.setParent(&path);
    // One set of backups a run, whichever folder "Load it" opens.
    patcher::RunBackups backups;
    std::unique_ptr<patcher::MenuWindow> editor;
    QObject::connect(&path, &patcher::GameFolderWindow::loaded, &path,
                     [&](const patcher::GameLocation& game, const patcher::ExeData& data) {
                         editor = std::make_unique<patcher::MenuWindow>(game, data, messages, backups);
                         messages.setParent(editor.get());
                         patcher::showMenu(editor.get(), &path);
                     });
    path.show();
    return app.exec();
}
