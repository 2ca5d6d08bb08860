#include "band_names.h"

#include <algorithm>

namespace {

constexpr double nearest = 14;  // pixels beyond the mark's end, to the name's middle
constexpr double rowApart = 20; // a name's height and a little room
constexpr int farthestRow = 3;

// A name moved, as little as it takes, to lie within the picture: a close
// crop's bands end at its edges, where their names would fall outside.
QRectF within(QRectF box, const QRectF& picture)
{
    box.moveLeft(std::clamp(box.left(), picture.left(), std::max(picture.left(), picture.right() - box.width())));
    box.moveTop(std::clamp(box.top(), picture.top(), std::max(picture.top(), picture.bottom() - box.height())));
    return box;
}

} // namespace

QRectF nameBox(QSizeF text, QPointF markEnd, QPointF outward, const QRectF& picture, const std::vector<QRectF>& written)
{
    QRectF box;
    for (int row = 0; row <= farthestRow; ++row) {
        const QPointF middle = markEnd + outward * (nearest + rowApart * row);
        box =
            within(QRectF(QPointF(), text).translated(middle - QPointF(text.width() / 2, text.height() / 2)), picture);
        if (std::none_of(written.begin(), written.end(), [&](const QRectF& other) { return other.intersects(box); }))
            break;
    }
    return box;
}
