#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int width = 318;
constexpr int height = 140;
constexpr double axis = 40.5; // the body's and the leads' centre line

void drawLead(QPainter& painter, double bodyEnd, double bend, double radius)
{
    // Out of the body along the axis, round a bend, then straight down past the bottom.
    QPainterPath lead;
    lead.moveTo(bodyEnd, axis);
    const double direction = bend < bodyEnd ? -1.0 : 1.0;
    lead.lineTo(bend - direction * radius, axis);
    lead.quadTo(bend, axis, bend, axis + radius);
    lead.lineTo(bend, height + 10);

    painter.setPen(QPen(QColor(96, 96, 100), 7, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(lead);
    painter.setPen(QPen(QColor(168, 168, 172), 5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(lead);
    painter.setPen(QPen(QColor(222, 222, 226), 1.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(lead.translated(-direction * 0.8, -1.2));
}

QPainterPath bodyOutline()
{
    // Thick rounded ends joined by a narrower middle that spans rows 8 to 72.
    QPainterPath leftEnd;
    leftEnd.addRoundedRect(QRectF(56, 1, 52, 79), 20, 20);
    QPainterPath middle;
    middle.addRect(QRectF(98, 8, 100, 65));
    QPainterPath rightEnd;
    rightEnd.addRoundedRect(QRectF(192, 1, 56, 79), 20, 20);
    return leftEnd.united(middle).united(rightEnd).simplified();
}

} // namespace

QImage drawResistor(int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB888);
    image.fill(buttonFace);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    drawLead(painter, 60, 22, 16);
    drawLead(painter, 244, 296, 16);

    const QPainterPath body = bodyOutline();
    QLinearGradient shading(0, 1, 0, 80);
    shading.setColorAt(0.00, QColor(236, 214, 174));
    shading.setColorAt(0.30, QColor(222, 192, 146));
    shading.setColorAt(0.75, QColor(190, 156, 108));
    shading.setColorAt(1.00, QColor(150, 118, 76));
    painter.setPen(QPen(QColor(120, 92, 58), 1));
    painter.setBrush(shading);
    painter.drawPath(body);

    // A soft gloss along the top of the ends.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 226, 90));
    painter.drawRoundedRect(QRectF(64, 6, 36, 14), 7, 7);
    painter.drawRoundedRect(QRectF(202, 6, 38, 14), 7, 7);
    return image;
}
