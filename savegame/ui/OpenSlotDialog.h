#pragma once
// "Open savegame": one button per slot of the game folder, enabled when the slot is in use, and the three
// progress bars of the load.
#include <QDialog>

#include <array>

class QLabel;
class QProgressBar;
class QPushButton;

namespace savegame {

class OpenSlotDialog final : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kSlots = 7;

    explicit OpenSlotDialog(QWidget* parent = nullptr);

    struct SlotButton {
        QString name; ///< the slot's name from the index, as the button's caption
        bool inUse = false;
    };
    /// Fills the buttons from the index of `folder` and sets the bars to 0.
    void prepare(const QString& folder, const std::array<SlotButton, kSlots>& entries);

    QPushButton* slotButton(int slot) const { return buttons_.at(static_cast<std::size_t>(slot - 1)); }
    /// The bars in the order players (`ProgressBar1`), managers (`ProgressBar2`), teams (`ProgressBar3`).
    QProgressBar* bar(int index) const { return bars_.at(static_cast<std::size_t>(index)); }
    void resetBars();

  signals:
    /// Slot button N was pressed (N = 1 to 7).
    void slotChosen(int slot);

  private:
    std::array<QPushButton*, kSlots> buttons_{};
    std::array<QProgressBar*, 3> bars_{};
    QLabel* folder_ = nullptr;
};

} // namespace savegame
