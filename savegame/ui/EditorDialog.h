#pragma once
// What the four editors of TQX share about closing: an edit that was not confirmed is asked about before
// Close, Escape or the window's close button drops it.
#include "savegame/core/EditorState.h"

#include <QDialog>

#include <string>

namespace platform {
class MessageService;
}

namespace savegame {

class EditorDialog : public QDialog {
    Q_OBJECT
  public:
    /// "Confirm": false when nothing was stored.
    virtual bool confirm() = 0;

  protected:
    /// `record` names what is edited in the question ("player").
    EditorDialog(platform::MessageService& messages, std::string record, QWidget* parent);

    /// To be called once the boxes show the record as stored (after loading it, after a Confirm that stored
    /// it), with the editor's state for the names of its controls: what Close compares the boxes with.
    void markShown(const EditorState& controls);
    /// Whether a box holds something else than when markShown was last called.
    bool edited() const;

    void done(int result) override;

  private:
    platform::MessageService& messages_;
    std::string record_;
    EditorState shown_;
};

} // namespace savegame
