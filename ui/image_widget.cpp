#include "image_widget.h"

#include <QBitmap>
#include <QPainter>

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
    shown_ = picture_;
    if (transparent_ && !picture_.isNull()) {
        const QColor key = picture_.toImage().pixelColor(0, picture_.height() - 1);
        shown_.setMask(picture_.createMaskFromColor(key, Qt::MaskInColor));
    }
    update();
}

void ImageWidget::paintEvent(QPaintEvent* /*event*/) { QPainter(this).drawPixmap(0, 0, shown_); }
