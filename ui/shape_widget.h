#pragma once

#include <QColor>
#include <QWidget>

// A rectangle filled with a solid brush and no outline.
class ShapeWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)

public:
    explicit ShapeWidget(QWidget* parent = nullptr);

    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor brushColor_{Qt::black};
};
