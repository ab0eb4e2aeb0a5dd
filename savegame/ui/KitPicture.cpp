/*
 * Paints a team's kit from two colour codes and provides the spin box that asks for another code.
 * setCodes stores the codes, rewrites the spoken description and schedules a repaint, which looks
 * the colours up again through kitQColor. The spin box does not change its own value when stepped:
 * it emits a direction, and whoever listens has to set the new value.
 */
#include "savegame/ui/KitPicture.h"

#include "savegame/core/KitColours.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <array>

namespace savegame {

namespace {

// The outline in the picture's own pixels, origin (35, 80): one open line through 17 points. The first
// eleven close the shirt (above the origin), the last seven with the shirt's bottom edge the shorts.
constexpr int kX0 = 35;
constexpr int kY0 = 80;
constexpr std::array<QPoint, 17> kOutline = {{
    {kX0, kY0},
    {kX0 + 40, kY0},
    {kX0 + 40, kY0 - 30},
    {kX0 + 55, kY0 - 20},
    {kX0 + 65, kY0 - 30},
    {kX0 + 40, kY0 - 50},
    {kX0, kY0 - 50},
    {kX0 - 25, kY0 - 30},
    {kX0 - 15, kY0 - 20},
    {kX0, kY0 - 30},
    {kX0, kY0},
    {kX0 - 10, kY0 + 30},
    {kX0 + 15, kY0 + 35},
    {kX0 + 20, kY0 + 20},
    {kX0 + 25, kY0 + 35},
    {kX0 + 50, kY0 + 30},
    {kX0 + 40, kY0},
}};
// Room around the outline: x runs from 10 to 100 and y from 30 to 115.
constexpr QSize kPictureSize(110, 125);
// Gives a widget of 176 by 200 pixels, from 110 * 1.6 and 125 * 1.6; sizeHint and paintEvent must
// use the same factor or the kit would not fit its frame.
constexpr double kScale = 1.6;

// Both ends are included: 0 to 10 gives the eleven shirt points, and 10 to 16 the seven of the
// shorts, with point 10 shared.
QPolygonF polygon(std::size_t from, std::size_t to, double scale) {
    QPolygonF out;
    for (std::size_t i = from; i <= to; ++i)
        out << QPointF(kOutline[i]) * scale;
    return out;
}

QBrush fill(std::optional<QColor> colour) {
    if (colour) return QBrush(*colour);
    return QBrush(QColor(150, 150, 150), Qt::BDiagPattern);
}

} // namespace

// fromRgb ignores the alpha byte, so the colour is opaque whatever the top byte holds.
std::optional<QColor> kitQColor(int code) {
    const std::optional<std::uint32_t> rgb = kitColour(code);
    if (!rgb) return std::nullopt;
    return QColor::fromRgb(*rgb);
}

void drawKit(QPainter& painter, double scale, std::optional<QColor> shirt, std::optional<QColor> shorts) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The fills go without a pen, so that the outline is drawn once, over both of them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill(shirt));
    painter.drawPolygon(polygon(0, 10, scale));
    QPolygonF shortsShape = polygon(10, 16, scale);
    painter.setBrush(fill(shorts));
    painter.drawPolygon(shortsShape);
    // The pen is as wide as the scale, so the line keeps its proportion to the kit at any size.
    painter.setPen(QPen(Qt::black, scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(polygon(0, 16, scale));
    painter.restore();
}

KitPicture::KitPicture(const char* name, QWidget* parent) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    describe();
}

QSize KitPicture::sizeHint() const {
    return kPictureSize * kScale;
}

void KitPicture::setCodes(int shirt, int shorts) {
    shirt_ = shirt;
    shorts_ = shorts;
    describe();
    update();
}

void KitPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(236, 240, 236));
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is shrunk by
    // one to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    drawKit(painter, kScale, kitQColor(shirt_), kitQColor(shorts_));
}

void KitPicture::describe() {
    auto code = [](int c) { return kitQColor(c) ? QString::number(c) : QString("none (%1)").arg(c); };
    setAccessibleDescription(QString("Shirt colour %1, shorts colour %2").arg(code(shirt_), code(shorts_)));
}

KitCodeBox::KitCodeBox(const char* name, const char* spoken, QWidget* parent) : QSpinBox(parent) {
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(QString::fromUtf8(spoken));
    // Any byte the record may hold, minus 127.
    setRange(-127, 128);
    // Only the inner line edit is read-only: on the spin box itself the flag would stop the
    // stepping too.
    lineEdit()->setReadOnly(true);
    setMinimumWidth(fontMetrics().horizontalAdvance("45") + 44);
}

// Only the sign of the step counts, so Page Up, which asks for 10 steps, also emits a single +1.
void KitCodeBox::stepBy(int steps) {
    emit stepped(steps > 0 ? 1 : -1);
}

QString KitCodeBox::textFromValue(int value) const {
    return kitColour(value) ? QString::number(value) : QStringLiteral("?");
}

} // namespace savegame
