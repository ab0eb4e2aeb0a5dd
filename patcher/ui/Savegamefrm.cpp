/*
 * Offers the same three transfers as clickable labels, each wired straight to a core function that
 * works on the session's data. Done closes the form to the menu it was opened from.
 */
#include "patcher/ui/Savegamefrm.h"

#include "patcher/core/SaveOrLoad.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/FormKit.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

Savegamefrm::Savegamefrm(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu),
      Label2_(menuLabel("Label2", "Save to .exe file", this)),
      Label4_(menuLabel("Label4", "Save to text file", this)),
      Label3_(menuLabel("Label3", "Load from text  file", this)), Command2_(new QPushButton("Done", this)) {
    // SaveOrLoadWindow sets the same object name, so a search by name cannot tell the two forms
    // apart.
    setObjectName("Savegamefrm");
    setWindowTitle("Save or load data");
    Command2_->setObjectName("Command2");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("Save or load data", this));
    layout->addSpacing(10);
    for (QWidget* w :
         {static_cast<QWidget*>(Label2_), static_cast<QWidget*>(Label4_), static_cast<QWidget*>(Label3_)})
        layout->addWidget(w);
    layout->addSpacing(10);
    layout->addWidget(Command2_, 0, Qt::AlignHCenter);
    layout->setContentsMargins(24, 16, 24, 16);

    // The result is not used here, and session_.saved is not changed by this form.
    connect(Label2_, &ClickLabel::clicked, this,
            [this] { saveToExe(session_.game, session_.data, session_.messages); });
    // The call gets only the data and the message service; this form neither asks for a file nor
    // passes a path.
    connect(Label4_, &ClickLabel::clicked, this,
            [this] { saveToTextFile(session_.data, session_.messages); });
    // Works on session_.data in place. This class has no signal to announce the new values.
    connect(Label3_, &ClickLabel::clicked, this,
            [this] { loadFromTextFile(session_.data, session_.messages); });
    connect(Command2_, &QPushButton::clicked, this, [this] { closeTo(this, menu_); });
}

void Savegamefrm::open() {
    showBeside(this, menu_);
}

} // namespace patcher
