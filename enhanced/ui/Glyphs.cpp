/*
 * Paints the button pictures on transparent pixmaps and packs two shades of each into one icon.
 * draw sets up a painter with a solid brush and no pen, and triangle and bar rely on that, while
 * magnifier sets its own pen and brush. glyph calls draw twice, in dark grey for the normal state
 * and light grey for the disabled one, and Qt picks between them.
 */
#include "enhanced/ui/Glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace enhanced {

namespace {

// The shapes below use fixed coordinates for this size, so changing it alone would not scale them.
constexpr int kSize = 32;

// A triangle pointing left or right, its tip at x.
void triangle(QPainter& p, qreal tip, bool right) {
    // The base lies 9 behind the tip: a tip at 21 pointing right fills x from 12 to 21.
    const qreal back = right ? tip - 9 : tip + 9;
    p.drawPolygon(QPolygonF{QPointF(tip, 16), QPointF(back, 8), QPointF(back, 24)});
}

void bar(QPainter& p, qreal x) {
    p.drawRect(QRectF(x, 8, 2.5, 16));
}

void magnifier(QPainter& p, const QColor& ink) {
    // Pen and brush stay changed on return, so a caller that goes on drawing has to set them
    // again.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2.6));
    p.drawEllipse(QPointF(13, 13), 7, 7);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18.5, 18.5), QPointF(26, 26));
}

QPixmap draw(Glyph g, const QColor& ink) {
    QPixmap pm(kSize, kSize);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (g) {
    case Glyph::First:
        bar(p, 7);
        triangle(p, 10, false);
        triangle(p, 17, false);
        break;
    case Glyph::Previous10:
        triangle(p, 6, false);
        triangle(p, 15, false);
        break;
    case Glyph::Previous:
        triangle(p, 11, false);
        break;
    case Glyph::Next:
        triangle(p, 21, true);
        break;
    case Glyph::Next10:
        triangle(p, 17, true);
        triangle(p, 26, true);
        break;
    case Glyph::Last:
        triangle(p, 15, true);
        triangle(p, 22, true);
        bar(p, 22.5);
        break;
    case Glyph::Search:
        magnifier(p, ink);
        break;
    case Glyph::SearchNext:
        magnifier(p, ink);
        // The arrow is a filled shape, but magnifier has left a thick pen and no brush.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1a, 0x4d, 0x8f));
        p.drawPolygon(QPolygonF{QPointF(31, 8), QPointF(24, 3), QPointF(24, 13)});
        break;
    case Glyph::Save: {
        // A disk: body, label and shutter.
        p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
        // Painted from back to front: the white parts cover the body, and the last ink block lies
        // on the upper one.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, 6, 14, 8));
        p.drawRect(QRectF(10, 18, 12, 8));
        p.setBrush(ink);
        p.drawRect(QRectF(18, 7, 3, 6));
        break;
    }
    case Glyph::Exit: {
        // Lines are drawn by the pen alone, and the common setup has none.
        p.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(23, 23));
        p.drawLine(QPointF(23, 9), QPointF(9, 23));
        break;
    }
    }
    return pm;
}

} // namespace

QIcon glyph(Glyph g) {
    QIcon icon;
    icon.addPixmap(draw(g, QColor(0x20, 0x20, 0x20)), QIcon::Normal);
    icon.addPixmap(draw(g, QColor(0xa8, 0xa8, 0xa8)), QIcon::Disabled);
    return icon;
}

} // namespace enhanced
