#pragma once
// "Team Selection": clubs and national teams of the open slot by name and country.
#include "savegame/ui/SelectionWindow.h"

namespace savegame {

class Savegame;

class TeamSelectionWindow final : public SelectionWindow {
    Q_OBJECT
  public:
    TeamSelectionWindow(const Savegame& savegame, platform::MessageService& messages,
                        QWidget* parent = nullptr);

  protected:
    std::vector<SelectionRow> find(const std::vector<std::string>& filters,
                                   const std::function<void(int done, int count)>& step) override;

  private:
    const Savegame& savegame_;
};

} // namespace savegame
