// TQX, the savegame explorer: edits the players, teams, managers and match rules of one saved game.
#include "savegame/ui/GameFolderSetting.h"
#include "savegame/ui/SavegameExplorerWindow.h"
#include "savegame/ui/Screenshots.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ProgramIdentity.h"
#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv) {
    // The application object has to exist before widgets are made and before the parser reads the
    // arguments from it.
    QApplication app(argc, argv);
    platform::setProgramIdentity("TQX", "tqx");
    platform::setUpAccessibility();
    QCommandLineParser options;
    options.setApplicationDescription("TQX v1.0, the savegame explorer.");
    options.addHelpOption();
    const QCommandLineOption settings(
        "settings", "Keep the game folder setting in the INI file FILE instead of the user's own settings.",
        "FILE");
    const QCommandLineOption screenshots(
        "screenshots", "Open the saved games of FOLDER, picture every window into DIR, exit.", "DIR");
    options.addOption(settings);
    options.addOption(screenshots);
    options.addPositionalArgument("FOLDER", "The game folder for --screenshots.", "[FOLDER]");
    // For --help or an option it does not know, process() ends the program itself, so the code
    // below sees just valid command lines.
    options.process(app);

    // Screenshot mode returns before the setting and main window below are built; its result is
    // the exit code, and a missing FOLDER is passed as a null string.
    if (options.isSet(screenshots)) {
        const QStringList folder = options.positionalArguments();
        return savegame::takeScreenshots(options.value(screenshots),
                                         folder.isEmpty() ? QString() : folder.first());
    }

    savegame::GameFolderSetting setting(options.value(settings));
    platform::QtMessageService messages("TQX v1.0");
    savegame::SavegameExplorerWindow form(setting, messages);
    // The form needs the message service to be constructed, so the service can be given its parent
    // only afterwards. Being declared last, the form is also destroyed first.
    messages.setParent(&form);
    form.show();
    return QApplication::exec();
}
