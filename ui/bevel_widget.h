#pragma once

#include <QWidget>

// A raised one-edge bevel: a highlight line and a shadow line side by side,
// one pixel each, along the left or the bottom edge of its box.
class BevelWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Edge edge READ edge WRITE setEdge)

public:
    enum Edge { LeftLine, BottomLine };
    Q_ENUM(Edge)

    explicit BevelWidget(QWidget* parent = nullptr);

    Edge edge() const { return edge_; }
    void setEdge(Edge edge);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_ = LeftLine;
};
