#pragma once
#include "dbeditor/core/LoadedKinds.h"

#include <optional>

namespace dbeditor {

/// The load dialog (LoadKindsDialog) as the open command uses it.
class LoadDialog {
  public:
    virtual ~LoadDialog() = default;
    /// Shows the dialog with every box checked and the boxes of the kinds in `available` enabled (the others
    /// disabled). Returns the boxes checked when OK was pressed, or nullopt for Cancel. OK acts only when a
    /// box is both checked and enabled (LoadedKinds::any of the two combined).
    virtual std::optional<LoadedKinds> choose(const LoadedKinds& available) = 0;
};

} // namespace dbeditor
