#pragma once
#include "enhanced/ui/RecordEditorForm.h"

class QTabWidget;

namespace enhanced {

/// The player editor: one record of players.db1 at a time, on the pages "Page 1" (information and
/// positions) and "Page 2" (ratings, future and "Make Perfect").
class PlayerEditorWindow final : public RecordEditorForm {
    Q_OBJECT
  public:
    PlayerEditorWindow(SearchDialog& searchForm, platform::MessageService& messages,
                       QWidget* parent = nullptr);
    QTabWidget* pages() const { return pages_; }
    /// "Make Perfect": fills the rating boxes with best values; nothing is stored until a save.
    void makePerfectCommand();

  protected:
    void opened() override;

  private:
    QTabWidget* pages_ = nullptr;
};

} // namespace enhanced
