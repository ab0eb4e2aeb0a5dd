/*
 * Edits a fixed set of game texts in boxes laid out from kMiscBoxes, where a box's position is
 * also its index in the captions, the line editors and MiscTexts. reload() fills the boxes from
 * session_.data and store() writes them back, so nothing reaches the data until then. Before edits
 * could be lost, open() and closeEvent() call settleEdits(), which offers to store them. The about
 * text is the exception throughout: it has a multi-line box, its own line break conversion and a
 * remembered original.
 */
#include "patcher/ui/MiscellaneousWindow.h"

#include "patcher/core/Misc.h"
#include "patcher/ui/FormKit.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace patcher {

namespace {
constexpr std::size_t kAboutText = 2; // position of Text1 in kMiscBoxes

// The game's texts break lines with CR LF; the box shows plain line feeds.
QString aboutToBox(const std::string& bytes) {
    return fromGame(bytes).replace("\r\n", "\n");
}
// Expects plain line feeds, as toPlainText() gives them. Text that already had CR LF would come
// out with a doubled CR.
QString boxToAbout(QString text) {
    return text.replace("\n", "\r\n");
}
} // namespace

// Qt::Window makes this a window of its own although the menu is its parent and deletes it.
MiscellaneousWindow::MiscellaneousWindow(Session& session, QWidget* menu)
    : QWidget(menu, Qt::Window), session_(session), menu_(menu) {
    buildUi();
    connect(text1_, &QPlainTextEdit::textChanged, this, &MiscellaneousWindow::limitAboutText);
    connect(Command1_, &QPushButton::clicked, this, &MiscellaneousWindow::done);
}

void MiscellaneousWindow::buildUi() {
    setObjectName("Miscfrm");
    setWindowTitle("Miscellaneous");
    auto* about = new QGroupBox("'About' edit", this);
    auto* aboutForm = new QFormLayout(about);
    auto* winners = new QGroupBox("European cup winners", this);
    auto* winnersForm = new QFormLayout(winners);
    // The first three boxes go into the 'About' group and the rest into the winners group.
    // lines_[kAboutText] stays null, so any loop over lines_ must test for that position first.
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i) {
        const MiscBox& box = kMiscBoxes[i];
        captions_[i] = new QLabel(QString::fromUtf8(box.caption), this);
        QWidget* editor;
        if (i == kAboutText) {
            text1_ = new QPlainTextEdit(this);
            text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            // Tab moves on, as in every other box: the game cannot show a tab character.
            text1_->setTabChangesFocus(true);
            text1_->setMinimumSize(420, 130);
            editor = text1_;
        } else {
            lines_[i] = new QLineEdit(this);
            lines_[i]->setMaxLength(box.maxLength);
            fitWidthTo(lines_[i], box.maxLength);
            editor = lines_[i];
        }
        editor->setObjectName(QString::fromUtf8(box.control));
        captions_[i]->setBuddy(editor);
        (i < 3 ? aboutForm : winnersForm)->addRow(captions_[i], editor);
    }
    auto* aboutNote = new QLabel("The text must be at least 290 characters!", this);
    aboutNote->setStyleSheet("color: #8a1c1c;");
    aboutForm->addRow(aboutNote);
    auto* cwcNote = new QLabel("* The team you set as CWC winner will play in Spanish super cup final", this);
    cwcNote->setWordWrap(true);
    winnersForm->addRow(cwcNote);

    Command1_ = new QPushButton("Done", this);
    Command1_->setObjectName("Command1");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleLabel("Miscellaneous", this));
    layout->addWidget(about);
    layout->addWidget(winners);
    layout->addWidget(Command1_, 0, Qt::AlignHCenter);
}

// A multi-line box has no maximum length of its own; a line break counts two, as the game stores it.
void MiscellaneousWindow::limitAboutText() {
    const int max = kMiscBoxes[kAboutText].maxLength;
    const QString text = text1_->toPlainText();
    if (boxToAbout(text).size() <= max) return;
    QString cut = text;
    // Cuts from the end until the stored form fits. With a maximum of 10, eight letters and then
    // two breaks count 12; dropping the last break leaves eight letters and one break, which count
    // 10.
    while (boxToAbout(cut).size() > max)
        cut.chop(1);
    // setPlainText() emits textChanged, which would call this method again from within itself.
    const QSignalBlocker block(text1_);
    text1_->setPlainText(cut);
    // setPlainText() puts the cursor at the start, so it is moved back to where typing at the end
    // goes on.
    text1_->moveCursor(QTextCursor::End);
}

// The form may still be open with edits. If they were to be stored and could not be, it is only
// brought up again, since reload() would wipe the text that has to be corrected.
void MiscellaneousWindow::open() {
    if (!settleEdits()) {
        showBeside(this, menu_);
        return;
    }
    reload();
    showBeside(this, menu_);
}

void MiscellaneousWindow::reload() {
    const MiscTexts texts = miscOpen(session_.data);
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i) {
        if (i == kAboutText) {
            // With signals on, limitAboutText() would run and could cut a text from the data
            // before the user has touched it.
            const QSignalBlocker block(text1_);
            text1_->setPlainText(aboutToBox(texts[i]));
            aboutRead_ = texts[i];
            // Read back from the box, not taken from aboutToBox(), so that characters the box
            // changes do not look like an edit.
            aboutShown_ = text1_->toPlainText();
        } else
            lines_[i]->setText(fromGame(texts[i]));
    }
}

// Line boxes are compared with the data as it is now, the about box with what it first showed. A
// hidden form has no edits, whatever its boxes still hold.
bool MiscellaneousWindow::hasUnstoredEdits() const {
    if (!isVisible()) return false;
    const MiscTexts texts = miscOpen(session_.data);
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i) {
        if (i == kAboutText) {
            if (text1_->toPlainText() != aboutShown_) return true;
        } else if (lines_[i]->text() != fromGame(texts[i])) {
            return true;
        }
    }
    return false;
}

// "No" also returns true and leaves the boxes as they are; the caller then has to reload or close.
// False comes only from a store() that failed.
bool MiscellaneousWindow::settleEdits() {
    if (!hasUnstoredEdits()) return true;
    if (!session_.messages.confirmYesNo("The changes on \"Miscellaneous\" were not stored.\nStore them now?"))
        return true;
    return store();
}

// Closing the window drops what "Done" would store: asked first.
void MiscellaneousWindow::closeEvent(QCloseEvent* event) {
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    closeTo(this, menu_);
}

void MiscellaneousWindow::done() {
    if (store()) closeTo(this, menu_);
}

// Converts every box before miscDone() is called, so one text that cannot be converted leaves
// session_.data untouched.
bool MiscellaneousWindow::store() {
    MiscTexts texts;
    for (std::size_t i = 0; i < kMiscBoxes.size(); ++i) {
        // An unedited about text skips the conversion and returns its original bytes.
        if (i == kAboutText && text1_->toPlainText() == aboutShown_) {
            texts[i] = aboutRead_;
            continue;
        }
        const QString text = i == kAboutText ? boxToAbout(text1_->toPlainText()) : lines_[i]->text();
        auto bytes = toGame(text, captions_[i]->text(), session_.messages);
        if (!bytes) return false;
        texts[i] = *bytes;
    }
    miscDone(texts, session_.data);
    // What is stored is what the boxes now stand for.
    aboutRead_ = texts[kAboutText];
    aboutShown_ = text1_->toPlainText();
    return true;
}

} // namespace patcher
