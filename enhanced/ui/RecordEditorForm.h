#pragma once
// What the player, team and manager editors share: the row of small buttons (step, search, save, exit), the
// record cursor over the open file, and the copy of the record on show to and from the form's boxes.
#include "enhanced/core/RecordCursor.h"
#include "enhanced/core/RecordForm.h"
#include "enhanced/ui/Glyphs.h"

#include <QWidget>

#include <filesystem>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace platform {
class MessageService;
}

namespace enhanced {

class SearchDialog;

/// One small button: its control name, its hint (also its accessible name) and its picture.
struct ButtonSpec {
    const char* name;
    const char* hint;
    Glyph glyph;
};

/// The editor's buttons, in the order they stand along the top.
struct EditorButtons {
    ButtonSpec save, first, previous10, previous, next, next10, last, search, searchNext, exit;
};

class RecordEditorForm : public QWidget {
    Q_OBJECT
  public:
    RecordEditorForm(EditorKind kind, const RecordForm& form, const EditorButtons& buttons,
                     SearchDialog& searchForm, platform::MessageService& messages, QWidget* parent);

    /// Opens the file on its first record and shows the window; false (after a message) when the file is
    /// refused, and then nothing is shown.
    bool start(const std::filesystem::path& path);
    const RecordCursor& cursor() const { return cursor_; }
    /// The run's backups, kept before the first save of a file.
    void useBackups(gamedata::BackupCopy& backups) { cursor_.setBackups(&backups); }
    const RecordForm& form() const { return form_; }

    /// Options > "Ask before dropping changes that were not saved".
    void setAskBeforeDropping(bool on) { askBeforeDropping_ = on; }
    /// To be called before the boxes' edits would be dropped (another record shown, the window closed). With
    /// the option on and a box edited, asks whether to save: Yes saves, No drops. False when the user stays:
    /// Cancel, or a save that was refused or did not write.
    bool settleEdits();

    // The buttons' commands.
    void step(Step step);
    /// True when the record on show was written.
    bool save();
    void search();
    void searchNext();

  signals:
    /// The window was closed and its file with it.
    void closed();

  protected:
    /// The form's own boxes, under the buttons.
    QVBoxLayout* body() const { return body_; }
    /// Called when a file has been opened, before the first record is shown.
    virtual void opened() {}
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Shows the record on show in the boxes and sets the buttons by its position.
    void showRecord();

  private:
    QToolButton* makeButton(const ButtonSpec& spec);
    void updateButtons();

    const RecordForm& form_;
    SearchDialog& searchForm_;
    platform::MessageService& messages_;
    RecordCursor cursor_;
    QToolButton *save_, *first_, *previous10_, *previous_, *next_, *next10_, *last_, *search_, *searchNext_,
        *exit_;
    QLabel* where_;
    QVBoxLayout* body_;
    bool askBeforeDropping_ = true;
    bool boxesWatched_ = false;
};

} // namespace enhanced
