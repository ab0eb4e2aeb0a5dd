#pragma once
#include "enhanced/ui/RecordEditorForm.h"

namespace enhanced {

/// The team editor: one record of tmdata.db1 (776-byte teams) at a time, in the groups "Team Data",
/// "Team Attribute" and "Team Rating".
class TeamEditorWindow final : public RecordEditorForm {
    Q_OBJECT
  public:
    TeamEditorWindow(SearchDialog& searchForm, platform::MessageService& messages, QWidget* parent = nullptr);
};

} // namespace enhanced
