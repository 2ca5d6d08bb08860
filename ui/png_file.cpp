/*
 * Decodes one PNG; a failed read gives a null image.
 */
#include "png_file.h"

#include <QImageReader>

QImage readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
