#pragma once
// A team's kit as the team editor shows it: a shirt and shorts drawn in the colours of two kit codes, and
// the up/down box that chooses a code.
#include <QSpinBox>
#include <QWidget>

#include <optional>

class QPainter;

namespace savegame {

/// The colour of kit code 1 to 45; nothing for a code outside the table.
std::optional<QColor> kitQColor(int code);

/// Draws the kit outline at `scale` times the picture's own pixels: the shirt and shorts filled with their
/// colours (a grey hatch for a code without one), then the black outline.
void drawKit(QPainter& painter, double scale, std::optional<QColor> shirt, std::optional<QColor> shorts);

/// The picture of one kit (`img_TsHome`, `img_TsAway`).
class KitPicture final : public QWidget {
    Q_OBJECT
  public:
    explicit KitPicture(const char* name, QWidget* parent = nullptr);

    void setCodes(int shirt, int shorts);
    int shirt() const { return shirt_; }
    int shorts() const { return shorts_; }

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void describe();

    int shirt_ = 0;
    int shorts_ = 0;
};

/// An up/down button for a kit code (`sb_Home1`, ...) that shows the code it holds. Its value is the
/// stored byte - 127, which a damaged file may put outside 1-45 ("?" then). A click or an arrow key does
/// not change the value itself: it asks for the next or previous code (the editor's rule wraps 45 to 1).
class KitCodeBox final : public QSpinBox {
    Q_OBJECT
  public:
    explicit KitCodeBox(const char* name, const char* spoken, QWidget* parent = nullptr);
    void stepBy(int steps) override;

  signals:
    /// One step up (+1) or down (-1).
    void stepped(int direction);

  protected:
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QString textFromValue(int value) const override;
};

} // namespace savegame
