#pragma once
#include "KindChoiceDialog.h"
#include "dbeditor/core/LoadDialog.h"

namespace dbeditor {

/// The load dialog: which of the kinds found in the folder to load.
class LoadKindsDialog final : public KindChoiceDialog, public LoadDialog {
    Q_OBJECT
  public:
    explicit LoadKindsDialog(QWidget* parent = nullptr);
    /// Checks every box and enables the kinds found.
    void offer(const LoadedKinds& found) { setBoxes(found); }
    /// Shows the dialog modally; the boxes checked on OK.
    std::optional<LoadedKinds> choose(const LoadedKinds& available) override;
};

} // namespace dbeditor
