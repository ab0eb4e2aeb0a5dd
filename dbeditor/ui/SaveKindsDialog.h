#pragma once
#include "KindChoiceDialog.h"

namespace dbeditor {

/// The save dialog: which of the loaded kinds to write.
class SaveKindsDialog final : public KindChoiceDialog {
    Q_OBJECT
  public:
    explicit SaveKindsDialog(QWidget* parent = nullptr);
    /// On activation: the loaded kinds enabled, every box checked but those of the read-only kinds (which a
    /// save refuses), the focus on OK.
    void offer(const LoadedKinds& loaded, const LoadedKinds& readOnly = {});
};

} // namespace dbeditor
