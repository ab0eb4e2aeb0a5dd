/*
 * Builds a fixed text in a window of its own, which "Done" hides rather than destroys, so that
 * open() can show the same widget again beside the menu.
 */
#include "patcher/ui/AboutDialog.h"

#include "patcher/ui/FormKit.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

// The menu is the Qt parent and deletes this widget with itself; Qt::Window still makes it a
// separate window instead of a part of the menu's surface.
AboutDialog::AboutDialog(QWidget* menu)
    : QWidget(menu, Qt::Window), menu_(menu), ok_(new QPushButton("Done", this)) {
    setObjectName("Aboutfrm");
    setWindowTitle("About TQH16");
    ok_->setObjectName("ok");
    auto* text = new QLabel(
        "<p>TQH16 lets the players of Tactora 97-98 change the game's name, the names of the leagues, "
        "divisions and cups, the cup winners, the World Cup qualification tables and other things built "
        "into the game.</p>"
        "<p>Ideas for new features and comments are welcome: tell us what you would like to change next.</p>"
        "<p><b>Thanks to:</b></p>"
        "<ul><li>everyone who tested the first versions</li>"
        "<li>the players who sent the season's results and names</li>"
        "<li>the makers of the game's other editors</li></ul>",
        this);
    text->setWordWrap(true);
    // A word-wrapped label can be squeezed into a narrow, tall column; the minimum width keeps the
    // lines at a readable length.
    text->setMinimumWidth(380);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("TQH16 v2.30", this));
    layout->addWidget(text);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    layout->setContentsMargins(20, 16, 20, 16);
    // The about box's "Done" only closes it.
    connect(ok_, &QPushButton::clicked, this, &QWidget::hide);
}

void AboutDialog::open() {
    showBeside(this, menu_);
}

} // namespace patcher
