#pragma once
// "Player Selection": players of the open slot by name, club and nationality.
#include "savegame/ui/SelectionWindow.h"

namespace savegame {

class Savegame;

class PlayerSelectionWindow final : public SelectionWindow {
    Q_OBJECT
  public:
    PlayerSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                          QWidget* parent = nullptr);

  protected:
    std::vector<SelectionRow> find(const std::vector<std::string>& filters,
                                   const std::function<void(int done, int count)>& step) override;

  private:
    const Savegame& savegame_;
};

} // namespace savegame
