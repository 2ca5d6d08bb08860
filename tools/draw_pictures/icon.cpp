#include "pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cmath>
#include <numbers>

namespace {

// The sixteen colours of the classic palette.
QVector<QRgb> sixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The monitor with its grid and wave, on a 32-unit square.
void paintMonitor(QPainter& painter, bool small)
{
    // A grey monitor-like frame around a black screen.
    painter.fillRect(QRectF(1, 3, 30, 25), QColor(128, 128, 128));
    painter.fillRect(QRectF(1, 3, 29, 1), QColor(192, 192, 192));
    painter.fillRect(QRectF(1, 3, 1, 24), QColor(192, 192, 192));
    painter.fillRect(QRectF(4, 6, 24, 19), Qt::black);
    painter.fillRect(QRectF(11, 28, 10, 2), QColor(128, 128, 128));

    // Its green grid; at 16 pixels a coarser one keeps the wave readable.
    const QColor grid(0, 128, 0);
    const int step = small ? 8 : 4;
    const double line = small ? 2 : 1;
    for (int x = 4 + step; x < 28; x += step)
        painter.fillRect(QRectF(x, 6, line, 19), grid);
    for (int y = 6 + step; y < 25; y += step)
        painter.fillRect(QRectF(4, y, 24, line), grid);

    // A white sine wave across the screen.
    QPainterPath wave;
    wave.moveTo(4, 15.5);
    for (double x = 4.25; x <= 28; x += 0.25)
        wave.lineTo(x, 15.5 - 6.0 * std::sin((x - 4) / 24.0 * 2 * std::numbers::pi));
    painter.setPen(QPen(Qt::white, small ? 2.0 : 1.5));
    painter.drawPath(wave);
}

QImage blankIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage drawIcon(int size)
{
    QImage image = blankIcon(size);
    QPainter painter(&image);
    painter.scale(size / 32.0, size / 32.0);
    paintMonitor(painter, size < 32);
    painter.end();

    QImage indexed = image.convertToFormat(QImage::Format_Indexed8, sixteenColours(), Qt::ThresholdDither);
    // Transparent where nothing was drawn: the seventeenth entry is the clear one.
    indexed.setColorCount(17);
    indexed.setColor(16, qRgba(0, 0, 0, 0));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) < 128)
                indexed.setPixel(x, y, 16);
        }
    }
    return indexed;
}

QImage drawLargeIcon(int size)
{
    QImage image = blankIcon(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);
    paintMonitor(painter, false);
    return image;
}
