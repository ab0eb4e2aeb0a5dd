// TQ2ED, the database editor.
#include "DatabaseEditorWindow.h"
#include "Screenshots.h"
#include "dbeditor/core/Messages.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/ProgramIdentity.h"
#include "platform/qt/QtCollation.h"
#include "platform/qt/QtMessageService.h"

#include <QApplication>
#include <QDir>

namespace {

/// `--screenshots DIR [FOLDER]` (or TQ2ED_SCREENSHOTS=DIR) renders the windows into DIR instead of running;
/// FOLDER defaults to the current directory.
struct ScreenshotRequest {
    // Empty means that the program runs normally.
    QString outDir;
    QString folder;
};

// For `tq2ed --screenshots out data`, i is 1, outDir becomes "out" and folder "data". A switch
// with nothing after it counts as absent, and the environment variable is used instead.
ScreenshotRequest screenshotRequest(const QStringList& args) {
    ScreenshotRequest r;
    const qsizetype i = args.indexOf("--screenshots");
    if (i >= 0 && i + 1 < args.size()) {
        r.outDir = args[i + 1];
        if (i + 2 < args.size()) r.folder = args[i + 2];
    } else {
        r.outDir = qEnvironmentVariable("TQ2ED_SCREENSHOTS");
    }
    if (r.folder.isEmpty()) r.folder = QDir::currentPath();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::setProgramIdentity("TQ2ED", "tq2ed");
    platform::setUpAccessibility();
    // The collation is set before either the screenshots or the main window is started, so both
    // run with it.
    platform::setCollation(std::make_unique<platform::QtCollation>());
    const ScreenshotRequest shots = screenshotRequest(QApplication::arguments());
    if (!shots.outDir.isEmpty()) return dbeditor::runScreenshots(shots.outDir, shots.folder);

    platform::QtMessageService messages(QString::fromUtf8(dbeditor::text::kApplicationTitle));
    dbeditor::DatabaseEditorWindow form(messages);
    // The window takes the message service in its constructor, so the service must exist first and
    // can learn its parent only now. Destruction runs in reverse, so the service outlives the
    // window.
    messages.setParent(&form);
    form.show();
    return QApplication::exec();
}
