#include "image_widget.h"

#include <QPainter>

#include <algorithm>

ImageWidget::ImageWidget(QWidget* parent) : QWidget(parent) { }

void ImageWidget::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    prepare();
}

void ImageWidget::setTransparent(bool transparent)
{
    transparent_ = transparent;
    prepare();
}

void ImageWidget::prepare()
{
    if (!transparent_ || picture_.isNull()) {
        shown_ = picture_;
    } else {
        // Clearing the key colour in place is far cheaper than a mask.
        QImage image = picture_.toImage().convertToFormat(QImage::Format_ARGB32);
        const QRgb key = image.pixel(0, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            std::replace(line, line + image.width(), key, QRgb{0});
        }
        shown_ = QPixmap::fromImage(std::move(image));
    }
    update();
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawPixmap(0, 0, shown_); }
