#pragma once
#include "enhanced/ui/RecordEditorForm.h"

namespace enhanced {

/// The manager editor: one record of mgdata.db1 (248-byte managers) at a time, in the groups "Manager Data",
/// "Manager Rating", "Manager Information" and "Manager Behaviour".
class ManagerEditorWindow final : public RecordEditorForm {
    Q_OBJECT
  public:
    ManagerEditorWindow(SearchDialog& searchForm, platform::MessageService& messages,
                        QWidget* parent = nullptr);
};

} // namespace enhanced
