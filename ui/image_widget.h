#pragma once

#include <QPixmap>
#include <QWidget>

// A picture drawn unscaled at the top-left corner and clipped to the box.
// A transparent picture leaves out every pixel of its bottom-left pixel's colour.
class ImageWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

public:
    explicit ImageWidget(QWidget* parent = nullptr);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void prepare();

    QPixmap picture_;
    QPixmap shown_;
    bool transparent_ = false;
};
