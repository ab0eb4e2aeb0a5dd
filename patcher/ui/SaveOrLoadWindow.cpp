/*
 * Moves the session's data between memory, the game executable and text files, one clickable label
 * for each direction. Text files are picked through chooseFile_ when one is set and through the
 * platform's dialog otherwise. Saving to the executable renews the session's saved copy, and a
 * successful import emits dataReplaced() so that other forms can refresh.
 */
#include "patcher/ui/SaveOrLoadWindow.h"

#include "patcher/core/SaveOrLoad.h"
#include "patcher/ui/ClickLabel.h"
#include "patcher/ui/FormKit.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

SaveOrLoadWindow::SaveOrLoadWindow(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu),
      Label2_(menuLabel("Label2", "Save to .exe file", this)),
      Label4_(menuLabel("Label4", "Save to text file", this)),
      Label3_(menuLabel("Label3", "Load from text  file", this)), Command2_(new QPushButton("Done", this)) {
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

    // The saved copy follows only a save that succeeded; after a failure the menu still warns
    // about unsaved data on exit.
    connect(Label2_, &ClickLabel::clicked, this, [this] {
        if (saveToExe(session_.game, session_.data, session_.messages, session_.backups, &session_.read))
            session_.saved = session_.data;
    });
    connect(Label4_, &ClickLabel::clicked, this, &SaveOrLoadWindow::saveToText);
    connect(Label3_, &ClickLabel::clicked, this, &SaveOrLoadWindow::loadFromText);
    connect(Command2_, &QPushButton::clicked, this, [this] { closeTo(this, menu_); });
}

namespace {
// The platform's own dialogs; the save dialog asks before it lets an existing file be overwritten.
QString nativeFileDialog(QWidget* parent, bool saving) {
    const QString filter = "Text files (*.txt);;All files (*)";
    return saving
               ? QFileDialog::getSaveFileName(parent, "Saving to text file...", QDir::currentPath(), filter)
               : QFileDialog::getOpenFileName(parent, "Loading from data text file...", QDir::currentPath(),
                                              filter);
}

std::filesystem::path pathOf(const QString& chosen) {
    return std::filesystem::path(QDir::toNativeSeparators(chosen).toStdString());
}
} // namespace

// Leaves session_.saved alone, since a text export does not bring the executable up to date.
void SaveOrLoadWindow::saveToText() {
    // Chosen at each call, so a chooser set after construction is used. Both choices take the
    // parent and the saving flag, and an empty answer ends the command without a message.
    const QString file = (chooseFile_ ? chooseFile_ : nativeFileDialog)(this, true);
    if (!file.isEmpty()) saveToTextFile(session_.data, pathOf(file), session_.messages);
}

// The signal goes out after session_.data has been filled, because its receivers read the data at
// once. A cancelled or failed load emits nothing. session_.saved keeps its old value, so imported
// data counts as unsaved.
void SaveOrLoadWindow::loadFromText() {
    const QString file = (chooseFile_ ? chooseFile_ : nativeFileDialog)(this, false);
    if (!file.isEmpty() && loadFromTextFile(session_.data, pathOf(file), session_.messages))
        emit dataReplaced();
}

void SaveOrLoadWindow::open() {
    showBeside(this, menu_);
}

} // namespace patcher
