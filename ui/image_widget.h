#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture drawn unscaled at the top-left corner and clipped to the box.
// A transparent picture leaves out every pixel of its bottom-left pixel's colour.
// On screens of higher density it shows the picture's "@2x" version, drawn
// at twice the density, where there is one.
class ImageWidget : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)

public:
    explicit ImageWidget(QWidget* parent = nullptr);

    QString source() const { return source_; }
    void setSource(const QString& source);

    bool transparent() const { return transparent_; }
    void setTransparent(bool transparent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap load(qreal ratio) const;

    QString source_;
    bool transparent_ = false;
    QPixmap shown_;        // decoded when first painted
    qreal shownRatio_ = 0; // the screen density shown_ was made for
};
