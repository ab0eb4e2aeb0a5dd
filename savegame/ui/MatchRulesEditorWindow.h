#pragma once
// "Match Rules Editor": the substitute and foreigner limits and the prize money of one match type.
#include "savegame/core/RulesEditor.h"
#include "savegame/ui/EditorDialog.h"

#include <QDialog>

class QLabel;

namespace platform {
class MessageService;
}

namespace savegame {

class Savegame;

class MatchRulesEditorWindow final : public EditorDialog {
    Q_OBJECT
  public:
    MatchRulesEditorWindow(Savegame& savegame, platform::MessageService& messages, QWidget* parent = nullptr);
    ~MatchRulesEditorWindow() override;

    /// Makes match type `number` the current one and loads the eight boxes.
    void prepare(int number);
    /// "Confirm": false when nothing was stored (a bonus the money field cannot hold).
    bool confirm() override;

    int currentRule() const { return static_cast<int>(editor_.current()); }
    RulesEditor& editor() { return editor_; }

  signals:
    void confirmed();

  private:
    RulesEditor editor_;
    const Savegame& savegame_;
    QLabel* title_ = nullptr;
};

} // namespace savegame
