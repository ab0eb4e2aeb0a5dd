/*
 * Paints three pictures into pixmaps: a football, a kit and a pitch. Each function is independent,
 * keeps no state and returns a new pixmap; measures are derived from the requested size, apart
 * from fixed pen widths and the pitch's margin. The kit's shape and colours come from drawKit()
 * and kitQColor().
 */
#include "savegame/ui/Pictures.h"

#include "savegame/ui/KitPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace savegame {

QPixmap ballPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // The 2 pixels leave room for the pen, half of which falls outside the circle: at size 64, r
    // is 30 and the outline ends at 31.
    const double r = size / 2.0 - 2;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // Puts five corners 72 degrees apart, the first at angle turn. As y grows downwards, -pi/2
    // points up.
    auto pentagon = [&](QPointF centre, double radius, double turn) {
        QPainterPath path;
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * std::numbers::pi / 5;
            const QPointF v(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
            k == 0 ? path.moveTo(v) : path.lineTo(v);
        }
        path.closeSubpath();
        p.fillPath(path, Qt::black);
    };
    pentagon(c, r * 0.3, -std::numbers::pi / 2);
    for (int k = 0; k < 5; ++k) {
        // The outer patches start at -90 + 36 = -54 degrees, midway between two corners of the
        // middle one. Passing a as the turn points a corner outwards, to 0.82 + 0.22 = 1.04 of r,
        // just past the circle.
        const double a = -std::numbers::pi / 2 + std::numbers::pi / 5 + k * 2 * std::numbers::pi / 5;
        pentagon(QPointF(c.x() + r * 0.82 * std::cos(a), c.y() + r * 0.82 * std::sin(a)), r * 0.22, a);
    }
    return pixmap;
}

QPixmap kitPixmap(int shirt, int shorts, double scale) {
    // QSize rounds to whole pixels: scale 1.5 gives 165 x 188.
    QPixmap pixmap(QSize(110, 125) * scale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    drawKit(p, scale, kitQColor(shirt), kitQColor(shorts));
    return pixmap;
}

QPixmap pitchPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(34, 120, 52));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the even tenths are painted, so the base green shows between them as the other five
    // stripes.
    for (int stripe = 0; stripe < 10; stripe += 2)
        p.fillRect(QRectF(width * stripe / 10.0, 0, width / 10.0, height), QColor(40, 134, 60));
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    const QRectF field(10, 10, width - 20, height - 20);
    p.drawRect(field);
    p.drawLine(QPointF(field.center().x(), field.top()), QPointF(field.center().x(), field.bottom()));
    p.drawEllipse(field.center(), height / 6.0, height / 6.0);
    // A 420 x 220 picture has a field of 400 x 200, so the large boxes are 56 x 110 and the small
    // ones 22.4 x 55, all centred on the field's middle height.
    const double boxW = field.width() * 0.14, boxH = field.height() * 0.55;
    p.drawRect(QRectF(field.left(), field.center().y() - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.right() - boxW, field.center().y() - boxH / 2, boxW, boxH));
    p.drawRect(QRectF(field.left(), field.center().y() - boxH / 4, boxW / 2.5, boxH / 2));
    p.drawRect(QRectF(field.right() - boxW / 2.5, field.center().y() - boxH / 4, boxW / 2.5, boxH / 2));
    return pixmap;
}

} // namespace savegame
