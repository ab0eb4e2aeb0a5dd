/*
 * Moves a cursor over one open record file and copies the record it stands on into the boxes under
 * this widget. Stepping, searching and closing first pass through settleEdits, which may save the
 * edits, let them go or keep the user where they are; only then does the cursor move or close.
 * Unsaved edits live in the boxes alone until save builds a record from them. A successful start
 * must come before the other commands have a record to work on, and closing the window closes its
 * file.
 */
#include "enhanced/ui/RecordEditorForm.h"

#include "enhanced/core/Messages.h"
#include "enhanced/ui/FormParts.h"
#include "enhanced/ui/SearchDialog.h"
#include "enhanced/ui/Shortcuts.h"

#include <QAbstractSpinBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace enhanced {

// The form, the search dialog and the message service are kept as references, so they must outlive
// the window. A derived class adds its boxes to body() after this constructor has run, so nothing
// here can look for them.
RecordEditorForm::RecordEditorForm(EditorKind kind, const RecordForm& form, const EditorButtons& b,
                                   SearchDialog& searchForm, platform::MessageService& messages,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), form_(form), searchForm_(searchForm), messages_(messages),
      cursor_(recordKind(kind), messages) {
    setWindowTitle(text::kCaption);
    setWindowModality(Qt::ApplicationModal);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    save_ = makeButton(b.save);
    first_ = makeButton(b.first);
    previous10_ = makeButton(b.previous10);
    previous_ = makeButton(b.previous);
    next_ = makeButton(b.next);
    next10_ = makeButton(b.next10);
    last_ = makeButton(b.last);
    search_ = makeButton(b.search);
    searchNext_ = makeButton(b.searchNext);
    exit_ = makeButton(b.exit);
    auto gap = [&] { row->addSpacing(12); };
    row->addWidget(save_);
    gap();
    for (QToolButton* t : {first_, previous10_, previous_, next_, next10_, last_})
        row->addWidget(t);
    gap();
    row->addWidget(search_);
    row->addWidget(searchNext_);
    row->addStretch();
    where_ = new QLabel(this);
    where_->setObjectName("RecordPosition");
    row->addWidget(where_);
    row->addSpacing(12);
    row->addWidget(exit_);

    const EditorShortcuts& k = kEditorShortcuts;
    // Only the first pair is spelled out: the element type is deduced from it, and the bare braces
    // convert to the same type. The two ten-record buttons and exit have no entry in the table and
    // get no key.
    for (const auto& [button, key] : {std::pair{save_, k.save},
                                      {first_, k.first},
                                      {previous_, k.previous},
                                      {next_, k.next},
                                      {last_, k.last},
                                      {search_, k.search},
                                      {searchNext_, k.searchNext}}) {
        // Portable text makes "Ctrl+S" parse alike on every platform; the tooltip then shows the
        // platform's own spelling, such as the Command sign on macOS.
        button->setShortcut(QKeySequence(key.keys, QKeySequence::PortableText));
        // Shown beside the hint; the accessible name stays the hint alone.
        button->setToolTip(button->toolTip() + " (" + button->shortcut().toString(QKeySequence::NativeText) +
                           ")");
    }

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    body_ = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(line);
    layout->addLayout(body_);
    layout->setContentsMargins(10, 8, 10, 10);

    connect(save_, &QToolButton::clicked, this, &RecordEditorForm::save);
    connect(first_, &QToolButton::clicked, this, [this] { step(Step::Home); });
    connect(previous10_, &QToolButton::clicked, this, [this] { step(Step::Previous10); });
    connect(previous_, &QToolButton::clicked, this, [this] { step(Step::Previous); });
    connect(next_, &QToolButton::clicked, this, [this] { step(Step::Next); });
    connect(next10_, &QToolButton::clicked, this, [this] { step(Step::Next10); });
    connect(last_, &QToolButton::clicked, this, [this] { step(Step::End); });
    connect(search_, &QToolButton::clicked, this, &RecordEditorForm::search);
    connect(searchNext_, &QToolButton::clicked, this, &RecordEditorForm::searchNext);
    connect(exit_, &QToolButton::clicked, this, &QWidget::close);
    // No file is open yet, so save and search start disabled and the position label empty.
    updateButtons();
}

QToolButton* RecordEditorForm::makeButton(const ButtonSpec& spec) {
    auto* button = new QToolButton(this);
    button->setObjectName(spec.name);
    button->setIcon(glyph(spec.glyph));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(spec.hint);
    button->setAccessibleName(spec.hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

bool RecordEditorForm::start(const std::filesystem::path& path) {
    if (!cursor_.open(path)) return false;
    // Done on the first start and not in the constructor, because the derived class's boxes do not
    // exist until then. The flag spares later starts the walk, so a box added after the first one
    // would not be watched.
    if (!boxesWatched_) {
        // The boxes are where the user always is: Ctrl+Home and Ctrl+End step to the first and last record
        // from there too, instead of moving the text cursor (Home and End still do that).
        for (QWidget* box : findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(box) || qobject_cast<QAbstractSpinBox*>(box))
                box->installEventFilter(this);
        boxesWatched_ = true;
    }
    opened();
    showRecord();
    show();
    raise();
    activateWindow();
    return true;
}

// Typed edits are overwritten here. The stepping and search commands settle them beforehand, and
// save comes here only after a write or a reload.
void RecordEditorForm::showRecord() {
    writePage(this, form_.show(cursor_.record()));
    updateButtons();
}

void RecordEditorForm::updateButtons() {
    const ButtonStates s = cursor_.buttons();
    for (QToolButton* t : {first_, previous10_, previous_})
        t->setEnabled(s.previous);
    for (QToolButton* t : {next_, next10_, last_})
        t->setEnabled(s.next);
    searchNext_->setEnabled(s.searchNext);
    save_->setEnabled(cursor_.isOpen());
    search_->setEnabled(cursor_.isOpen());
    // Only the label capitalises the name; settleEdits uses it as it stands, in mid-sentence. A
    // name of "player" at record 12 of 400 gives "Player 12 of 400".
    QString name = qs(std::string(cursor_.kind().recordName));
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    where_->setText(
        cursor_.isOpen()
            ? QString("%1 %2 of %3").arg(name).arg(cursor_.recordNumber()).arg(cursor_.recordCount())
            : QString());
}

bool RecordEditorForm::settleEdits() {
    // The order of the tests matters: the record is read and compared with the boxes only once a
    // file is known to be open. With the option off the answer is true at once, and the caller
    // drops the edits without a question.
    if (!askBeforeDropping_ || !cursor_.isOpen() || !form_.edited(cursor_.record(), readPage(this, form_)))
        return true;
    const std::string record =
        std::string(cursor_.kind().recordName) + " " + std::to_string(cursor_.recordNumber());
    return platform::mayDropAfterAsking(messages_,
                                        "The changes to " + record + " have not been saved.\nSave them now?",
                                        [this] { return save(); });
}

void RecordEditorForm::step(Step step) {
    if (!settleEdits()) return;
    // When the cursor reports no move, the boxes are not rewritten, so whatever was typed stays
    // visible.
    if (cursor_.step(step))
        showRecord();
    else
        updateButtons();
}

bool RecordEditorForm::save() {
    // A refused build leaves the boxes as typed, so that the user can put the named box right.
    const auto built = form_.build(cursor_.record(), readPage(this, form_), messages_);
    if (!built) return false;
    const bool written = cursor_.save(*built);
    // A save that did not write may still have reloaded the record, and the boxes would then show
    // outdated values. Without a reload, a failed save keeps what the user typed.
    if (written || cursor_.reloaded()) showRecord();
    return written;
}

void RecordEditorForm::search() {
    const auto text = searchForm_.ask(this);
    // The text is asked for before the edits are settled, so cancelling the search dialog never
    // leads to the question about saving.
    if (!text || !settleEdits()) return;
    if (cursor_.search(ss(*text)))
        showRecord();
    else
        updateButtons();
}

void RecordEditorForm::searchNext() {
    if (!settleEdits()) return;
    if (cursor_.searchNext())
        showRecord();
    else
        updateButtons();
}

bool RecordEditorForm::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends this event to the focused widget before it tries a shortcut, and a widget that
    // accepts it receives the key as ordinary input. Returning true keeps the box from seeing the
    // event at all. The modifiers must be exactly Ctrl, so Ctrl+Shift+Home still reaches the box
    // and selects text.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            event->ignore(); // left unclaimed, so that the step buttons' shortcuts take it
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RecordEditorForm::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window and its file open. Otherwise closed() is emitted last,
    // so whoever listens finds the cursor already closed.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    cursor_.close();
    updateButtons();
    event->accept();
    emit closed();
}

} // namespace enhanced
