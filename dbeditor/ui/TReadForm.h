#pragma once
#include "KindChoiceDialog.h"
#include "dbeditor/core/LoadDialog.h"

namespace dbeditor {

/// The load dialog: which of the kinds found in the folder to load.
class TReadForm final : public KindChoiceDialog, public LoadDialog {
    Q_OBJECT
  public:
    explicit TReadForm(QWidget* parent = nullptr);
    /// Checks every box and enables the kinds found.
    void offer(const LoadedKinds& found) { setBoxes(found); }
    /// Shows the dialog modally; the boxes checked on OK.
    std::optional<LoadedKinds> choose(const LoadedKinds& available) override;
};

} // namespace dbeditor
