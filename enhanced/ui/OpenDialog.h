#pragma once
// "TQ2 Data Open": the game's files of the folder, named by what they hold, with room for every column.
#include <QFileDialog>

namespace enhanced {

class OpenDialog final : public QFileDialog {
    Q_OBJECT
  public:
    explicit OpenDialog(QWidget* parent);

    /// Opens in the current folder (the game's, where the program runs) with the game's files listed.
    int exec() override;

  private:
    void usePatterns();
};

} // namespace enhanced
