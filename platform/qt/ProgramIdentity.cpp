/*
 * Builds one desktop id from the program's short name and uses it twice, as the desktop-file name
 * and as the base name of each icon file.
 */
#include "platform/qt/ProgramIdentity.h"

#include <QApplication>
#include <QIcon>
#include <QString>

namespace platform {

void setProgramIdentity(const QString& applicationName, const QString& id) {
    QApplication::setApplicationName(applicationName);
    const QString desktopId = "org.tactoratools." + id;
    QGuiApplication::setDesktopFileName(desktopId);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/%1/%2.png").arg(size).arg(desktopId), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

} // namespace platform
