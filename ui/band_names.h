#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where a band's name is written on the photo: beyond the end of its mark, as
// near the body as it can lie within the picture without covering a name
// already written there.
QRectF nameBox(QSizeF text, QPointF markEnd, QPointF outward, const QRectF& picture,
               const std::vector<QRectF>& written);
