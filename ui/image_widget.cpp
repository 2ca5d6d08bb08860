/*
 * Keeps a picture's path and puts off decoding until the widget is painted. The setters drop the
 * cached pixmap and ask for a repaint, and paintEvent then fills it again through load. The screen
 * density is remembered with the pixmap, so moving to a screen of another density also decodes
 * afresh.
 */
#include "image_widget.h"

#include "picture_file.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { }

void ImageWidget::setSource(const QString& source)
{
    source_ = source;
    shown_ = QPixmap();
    update();
}

void ImageWidget::setTransparent(bool transparent)
{
    transparent_ = transparent;
    shown_ = QPixmap();
    update();
}

QPixmap ImageWidget::load(qreal ratio) const
{
    QImage image;
    if (ratio > 1) {
        const QFileInfo file(source_);
        const QString dense =
            file.path() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral("@2x.") + file.suffix();
        if (QFile::exists(dense)) {
            image = readPicture(dense);
            image.setDevicePixelRatio(2);
        }
    }
    if (image.isNull())
        image = readPicture(source_);
    if (transparent_ && !image.isNull()) {
        // Clearing the key colour in place is far cheaper than a mask.
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Taken before the loop, which clears this very pixel too.
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::replace(line, line + image.width(), key, QRgb{0});
        }
    }
    return QPixmap::fromImage(std::move(image));
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/)
{
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || ratio != shownRatio_) {
        shown_ = load(ratio);
        shownRatio_ = ratio;
    }
    // At a ratio of 1.5, a 200-pixel "@2x" picture measures 100 logical pixels and covers 150 on
    // the screen.
    QPainter painter(this);
    // Between densities (a scale of 1.5) the picture is scaled smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, shown_.devicePixelRatio() != ratio);
    painter.drawPixmap(0, 0, shown_);
}
