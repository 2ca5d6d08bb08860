/*
 * Looks for the path among the embedded pictures first and decodes a PNG only when none matches
 * exactly.
 */
#include "picture_file.h"

#include "embedded_pictures.h"

#include <QImageReader>

QImage readPicture(const QString& path)
{
    for (const EmbeddedPicture& picture : embeddedPictures()) {
        if (path == QStringView(picture.path)) {
            // The image does not own these pixels, which must outlive it.
            return {reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                    picture.width * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_ARGB32_Premultiplied};
        }
    }
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
