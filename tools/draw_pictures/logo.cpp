#include "pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

// The background gets a palette entry of its own, in the exact button-face
// colour: badge pixels that the conversion gave the same entry would be left
// out with the background, and the window would show through them.
void keepKeyColourApart(QImage& indexed, const QImage& drawn)
{
    QList<bool> used(indexed.colorCount(), false);
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x)
            used[indexed.pixelIndex(x, y)] = true;
    }
    int key = static_cast<int>(used.indexOf(false));
    if (key < 0) {
        key = indexed.colorCount();
        indexed.setColorCount(key + 1); // fewer than 256 entries: room for one more
    }
    indexed.setColor(key, buttonFace.rgb());
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            if (drawn.pixel(x, y) == buttonFace.rgb())
                indexed.setPixel(x, y, key);
        }
    }
}

} // namespace

QImage drawLogo(int scale)
{
    QImage image(193 * scale, 65 * scale, QImage::Format_RGB32);
    image.fill(buttonFace); // the colour left out: the window shows through
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);

    const QColor navy(24, 44, 96);
    const QColor gold(231, 201, 53);
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawRoundedRect(QRectF(1, 1, 191, 62), 10, 10);

    // A resistor's zigzag running into an omega.
    QPainterPath zigzag;
    zigzag.moveTo(10, 24);
    zigzag.lineTo(16, 24);
    for (int i = 0; i < 6; ++i)
        zigzag.lineTo(19 + 5 * i, i % 2 == 0 ? 14 : 34);
    zigzag.lineTo(47, 24);
    zigzag.lineTo(54, 24);
    painter.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(zigzag);

    QFont name(QStringLiteral("Liberation Serif"));
    name.setPixelSize(32);
    name.setBold(true);
    painter.setFont(name);
    painter.setPen(gold);
    painter.drawText(QRectF(56, 4, 130, 38), Qt::AlignLeft | Qt::AlignVCenter, QString(QChar(0x03A9)));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(82, 4, 110, 38), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HMIA"));

    QFont tagline(QStringLiteral("Liberation Sans"));
    tagline.setPixelSize(11);
    tagline.setBold(true);
    painter.setFont(tagline);
    painter.setPen(QColor(200, 214, 240));
    painter.drawText(QRectF(4, 42, 185, 16), Qt::AlignCenter, QStringLiteral("técnica sin vueltas"));
    painter.end();

    // Keep the palette small and the key colour exact.
    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    keepKeyColourApart(indexed, image);
    return indexed;
}
