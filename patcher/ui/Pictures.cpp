/*
 * Paints two pixmaps in code, a football pitch and a ball. Positions and lengths are mostly
 * fractions of the size asked for, while pen widths and margins are fixed pixels.
 */
#include "patcher/ui/Pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace patcher {

QPixmap pitchPicture(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(QColor(34, 120, 52));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Lightens stripes 0, 2, 4 and 6 of eight; the fill beneath shows as the others. At a height
    // of 230 each is 28.75 high, hence the floating-point division.
    for (int stripe = 0; stripe < 8; stripe += 2)
        p.fillRect(QRectF(0, height * stripe / 8.0, width, height / 8.0), QColor(40, 134, 60));
    p.setPen(QPen(Qt::white, 2));
    const QRectF field(8, 8, width - 16, height - 16);
    p.drawRect(field);
    p.drawLine(QPointF(field.left(), field.center().y()), QPointF(field.right(), field.center().y()));
    p.drawEllipse(field.center(), width / 7.0, width / 7.0);
    // For 150 by 230 the field is 134 by 214, which makes the large box about 73.7 by 34.2. The
    // small box takes half that width.
    const double boxW = field.width() * 0.55, boxH = field.height() * 0.16;
    p.drawRect(QRectF(field.center().x() - boxW / 2, field.top(), boxW, boxH));
    p.drawRect(QRectF(field.center().x() - boxW / 2, field.bottom() - boxH, boxW, boxH));
    p.drawRect(QRectF(field.center().x() - boxW / 4, field.top(), boxW / 2, boxH / 2.5));
    p.drawRect(QRectF(field.center().x() - boxW / 4, field.bottom() - boxH / 2.5, boxW / 2, boxH / 2.5));
    return pixmap;
}

QPixmap ballPicture(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size / 2.0);
    // For size 96 this is 46, which leaves room for the outline's outer half inside the pixmap.
    const double r = size / 2.0 - 2;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    // turn is the angle of the first corner. With y growing downwards, -M_PI / 2 points up.
    auto pentagon = [&](QPointF centre, double radius, double turn) {
        QPainterPath path;
        for (int k = 0; k < 5; ++k) {
            const double a = turn + k * 2 * M_PI / 5;
            const QPointF v(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
            k == 0 ? path.moveTo(v) : path.lineTo(v);
        }
        path.closeSubpath();
        p.fillPath(path, Qt::black);
    };
    pentagon(c, r * 0.3, -M_PI / 2);
    for (int k = 0; k < 5; ++k) {
        // Starts at -54 degrees and steps by 72, so the outer patches lie between the corners of
        // the middle one, each with a corner pointing outwards.
        const double a = -M_PI / 2 + M_PI / 5 + k * 2 * M_PI / 5;
        pentagon(QPointF(c.x() + r * 0.82 * std::cos(a), c.y() + r * 0.82 * std::sin(a)), r * 0.22, a);
    }
    return pixmap;
}

} // namespace patcher
