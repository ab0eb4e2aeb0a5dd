/*
 * Shows a black start-up dialog of labels and pictures that ends as accepted on a mouse release or
 * a plain key press. The constructor builds the content and installs the dialog as event filter on
 * its child widgets, so a release over a label reaches eventFilter, while one on the bare
 * background reaches mouseReleaseEvent. Both routes, and keyPressEvent, finish in accept().
 */
#include "savegame/ui/WelcomeWindow.h"

#include "savegame/ui/FormKit.h"
#include "savegame/ui/Pictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace savegame {

namespace {
QLabel* picture(const QPixmap& pixmap, const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setPixmap(pixmap);
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

WelcomeWindow::WelcomeWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("StartForm");
    setWindowTitle("Welcome to TQX");
    setAccessibleDescription("Click, or press a key, to continue.");
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);

    auto* title = titleLabel("Tactora Vistara 97/98", this, 2.2);
    title->setObjectName("Label1");
    title->setStyleSheet("color: #f5c542;");
    auto* edition = titleLabel("For TQv2.93 16mb only", this, 1.2);
    edition->setObjectName("Label2");
    auto* hint = new QLabel("Click anywhere to continue", this);
    hint->setObjectName("Label3");
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet("color: #9a9a9a;");

    auto* pictures = new QHBoxLayout;
    pictures->addWidget(picture(kitPixmap(8, 2, 1.0), "Image1", this));
    pictures->addWidget(picture(ballPicture(96), "Image2", this));
    pictures->addWidget(picture(kitPixmap(28, 2, 1.0), "Image3", this));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 20);
    layout->setSpacing(16);
    layout->addWidget(title);
    layout->addLayout(pictures);
    layout->addWidget(edition);
    layout->addWidget(hint);

    // Pictures and labels pass their clicks on to the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool WelcomeWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        accept();
        // Returning true ends delivery here, so the release is not passed on to the child or its
        // parents after the dialog has been accepted.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void WelcomeWindow::mouseReleaseEvent(QMouseEvent*) {
    accept();
}

void WelcomeWindow::keyPressEvent(QKeyEvent* event) {
    // Alt and Ctrl combinations keep QDialog's own handling. Escape without them accepts the
    // dialog here, where QDialog would have rejected it.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return QDialog::keyPressEvent(event);
    accept();
}

} // namespace savegame
