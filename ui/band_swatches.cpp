/*
 * Paints a marking's colours as a row of outlined patches and wraps them as an icon, drawn once at
 * normal and once at doubled pixel density.
 */
#include "band_swatches.h"

#include "band_colour.h"

#include <QPainter>
#include <QPixmap>

namespace {

constexpr int bandWidth = 14;
constexpr int gap = 2;
constexpr int height = 24;
constexpr int mostBands = 6;

QPixmap drawn(const std::vector<cromohm::Colour>& colours, qreal scale)
{
    // The width always has room for six bands, 6 * (14 + 2) = 96 by 24 logical pixels, whatever
    // the number drawn; at scale 2 that is 192 by 48 real pixels.
    QPixmap pixmap(QSize(mostBands * (bandWidth + gap), height) * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    int left = 0;
    for (const cromohm::Colour colour : colours) {
        // The half-pixel inset puts the one-pixel outline on whole pixels: the first patch covers
        // 0 to 14.
        const QRectF band(left + 0.5, 0.5, bandWidth - 1, height - 1);
        if (const auto paint = cromohm::paintOf(colour)) {
            painter.setPen(QColor(64, 64, 64));
            painter.setBrush(toQColor(*paint));
        } else {
            painter.setPen(QPen(QColor(64, 64, 64), 1, Qt::DotLine));
            painter.setBrush(Qt::NoBrush);
        }
        painter.drawRect(band);
        left += bandWidth + gap;
    }
    return pixmap;
}

} // namespace

QIcon bandSwatches(const std::vector<cromohm::Colour>& colours)
{
    // The same colours on a selected entry: a tint would misname them.
    QIcon icon;
    for (const qreal scale : {1.0, 2.0}) {
        const QPixmap pixmap = drawn(colours, scale);
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
    }
    return icon;
}
