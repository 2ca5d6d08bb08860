/*
 * Keeps one colour and repaints when it changes.
 */
#include "shape_widget.h"

#include <QPainter>

// Qt erases nothing beforehand, so paintEvent must cover the whole rectangle.
ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ShapeWidget::setBrushColor(const QColor& colour)
{
    if (colour == brushColor_)
        return;
    brushColor_ = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent* /*event*/) { QPainter(this).fillRect(rect(), brushColor_); }
