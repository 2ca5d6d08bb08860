/*
 * Turns a file, encoded bytes or a picture in memory into an RGB888 image, or into a null image
 * with a reason. Files and bytes are checked first, then share decode, which limits size before
 * any pixels are read. All three routes end in photoFromImage, so a success has the same format
 * and an empty reason.
 */
#include "photo_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImageReader>

namespace cromohm {

namespace {

constexpr int allocationLimitMiB = 256;
constexpr qint64 mostPixels = 100'000'000; // more than any camera's photo
constexpr int readingSide = 2400;          // longer photos are decoded smaller

LoadedPhoto refused(const QString& reason) { return {QImage(), reason}; }

LoadedPhoto decode(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    // A phone stores a photo taken upright as it lay on the sensor, with a note to
    // turn it: shown as the camera meant.
    reader.setAutoTransform(true);
    // This limit is static in Qt: it holds for every QImageReader in the process.
    QImageReader::setAllocationLimit(allocationLimitMiB);
    if (!reader.canRead())
        return refused(QStringLiteral("No es una imagen que se pueda leer (JPEG, PNG, BMP o WebP)."));
    const QSize size = reader.size();
    // Some formats cannot tell their size before decoding; those skip the pixel check and the
    // scaling, and only the allocation limit holds them.
    if (size.isValid()) {
        if (static_cast<qint64>(size.width()) * size.height() > mostPixels) {
            return refused(
                QStringLiteral("La imagen es demasiado grande: %1 × %2 píxeles.").arg(size.width()).arg(size.height()));
        }
        int divisor = 1;
        // A 6000 × 4000 photo gives 6000, then 3000, then 1500, so divisor ends at 4 and the photo
        // is decoded at 1500 × 1000.
        while (std::max(size.width(), size.height()) / divisor > readingSide)
            divisor *= 2;
        if (divisor > 1)
            reader.setScaledSize(size / divisor);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        // Qt reports a passed allocation limit as invalid data, like damage. The full size at 4
        // bytes a pixel tells them apart: 10000 × 7000 needs 280,000,000 bytes, over the
        // 268,435,456 allowed.
        if (reader.error() == QImageReader::InvalidDataError && size.isValid()
            && static_cast<qint64>(size.width()) * size.height() * 4 > qint64{allocationLimitMiB} * 1024 * 1024)
            return refused(QStringLiteral("La imagen es demasiado grande para leerla."));
        return refused(QStringLiteral("La imagen está dañada o incompleta."));
    }
    return photoFromImage(image);
}

} // namespace

LoadedPhoto loadPhoto(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return refused(QStringLiteral("No existe el archivo."));
    if (file.isDir())
        return refused(QStringLiteral("Es una carpeta, no una foto."));
    if (!file.isReadable())
        return refused(QStringLiteral("No se puede leer el archivo: no hay permiso."));
    if (file.size() == 0)
        return refused(QStringLiteral("El archivo está vacío."));
    QImageReader reader(path);
    return decode(reader);
}

LoadedPhoto photoFromData(const QByteArray& data)
{
    if (data.isEmpty())
        return refused(QStringLiteral("No hay ninguna imagen."));
    // Declared before the reader, which reads from it throughout decode, so it is destroyed after
    // it.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return decode(reader);
}

LoadedPhoto photoFromImage(const QImage& image)
{
    if (image.isNull())
        return refused(QStringLiteral("No hay ninguna imagen."));
    return {image.convertToFormat(QImage::Format_RGB888), QString()};
}

} // namespace cromohm
