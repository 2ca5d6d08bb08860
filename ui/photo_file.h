#pragma once

#include <QImage>
#include <QString>

class QByteArray;

namespace cromohm {

// A picture ready for the photo reader, or why there is none (in Spanish).
struct LoadedPhoto {
    QImage image; // RGB888
    QString reason;
};

// Decodes a photo by its content, whatever its name says: any format Qt
// reads (JPEG, PNG, BMP, WebP where the plugin is installed). Pictures whose
// header claims more pixels than a photo has are refused before decoding,
// and decoding never allocates beyond a fixed limit; very large photos are
// decoded at a half, a quarter or an eighth of their size.
LoadedPhoto loadPhoto(const QString& path);
LoadedPhoto photoFromData(const QByteArray& data);
LoadedPhoto photoFromImage(const QImage& image);

} // namespace cromohm
