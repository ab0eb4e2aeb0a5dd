// TQ2E, the enhanced editor: edits one file of the 1997-98 database record by record, in place.
#include "enhanced/core/Messages.h"
#include "enhanced/ui/LauncherWindow.h"
#include "enhanced/ui/Screenshots.h"

#include "platform/qt/Accessibility.h"
#include "platform/qt/ProgramIdentity.h"
#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QCommandLineParser>

// The order matters: widgets need the application object first, and the message service is
// declared before the launcher so that it is destroyed after it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::setProgramIdentity("TQ2E", "tq2e");
    platform::setUpAccessibility();
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption screenshots(
        "screenshots",
        "Picture every window and page into DIR, with the files of the current folder, and exit.", "DIR");
    options.addOption(screenshots);
    // Ends the program by itself on the help option or an unknown one, so the code below sees only
    // options that parsed.
    options.process(app);

    platform::QtMessageService messages(enhanced::text::kApplicationTitle);
    // Screenshot mode returns its own exit code and never enters the main event loop.
    if (options.isSet(screenshots)) return enhanced::takeScreenshots(options.value(screenshots), messages);

    enhanced::LauncherWindow form(messages);
    form.show();
    return QApplication::exec();
}
