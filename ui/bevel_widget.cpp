/*
 * Draws a two-tone line along one edge of a widget that lets mouse events through, taking both
 * colours from the palette at each paint.
 */
#include "bevel_widget.h"

#include <QPainter>

BevelWidget::BevelWidget(QWidget* parent) : QWidget(parent)
{
    // Only the two lines are drawn; everything else shows what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelWidget::setEdge(Edge edge)
{
    edge_ = edge;
    update();
}

void BevelWidget::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QColor highlight = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    if (edge_ == LeftLine) {
        painter.fillRect(0, 0, 1, height(), highlight);
        painter.fillRect(1, 0, 1, height(), shadow);
    } else {
        // The lines take the last two rows: 8 and 9 in a box 10 high.
        painter.fillRect(0, height() - 2, width(), 1, highlight);
        painter.fillRect(0, height() - 1, width(), 1, shadow);
    }
}
