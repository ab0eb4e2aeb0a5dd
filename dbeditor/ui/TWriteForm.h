#pragma once
#include "KindChoiceDialog.h"

namespace dbeditor {

/// The save dialog: which of the loaded kinds to write.
class TWriteForm final : public KindChoiceDialog {
    Q_OBJECT
public:
    explicit TWriteForm(QWidget* parent = nullptr);
    /// On activation: every box checked, the loaded kinds enabled, the focus on OK.
    void offer(const LoadedKinds& loaded);
};

} // namespace dbeditor
