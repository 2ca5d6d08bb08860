/*
 * Writes the directory, then one bitmap per icon in the same order. The directory's sizes and
 * offsets come from bitmapBytes before any bitmap is written, so that sum must match what
 * writeBitmap puts out, byte for byte.
 */
#include "ico_file.h"

#include <QDataStream>
#include <QFile>

namespace {

constexpr int paletteSize = 16;
constexpr int transparentIndex = 16;

// Rows are padded to 4 bytes: 16 mask bits are 2 bytes of data but take a row of 4.
int rowBytes(int bitsPerRow) { return (bitsPerRow + 31) / 32 * 4; }

// A 32 x 32 icon takes 40 + 64 + 32 * (16 + 4) = 744 bytes.
int bitmapBytes(const QImage& icon)
{
    constexpr int infoHeader = 40;
    return infoHeader + paletteSize * 4 + icon.height() * (rowBytes(icon.width() * 4) + rowBytes(icon.width()));
}

void writeBitmap(QDataStream& out, const QImage& icon)
{
    const int w = icon.width();
    const int h = icon.height();
    const auto colourBytes = static_cast<quint32>(h * rowBytes(w * 4));
    const auto maskBytes = static_cast<quint32>(h * rowBytes(w));
    // The height is doubled because it counts the colour and mask rows together.
    out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(4) << quint32(0)
        << colourBytes + maskBytes << qint32(0) << qint32(0) << quint32(paletteSize) << quint32(0);
    for (int i = 0; i < paletteSize; ++i) {
        const QRgb colour = icon.color(i);
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    // Both bitmaps run bottom-up.
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w * 4), '\0');
        for (int x = 0; x < w; ++x) {
            const int index = icon.pixelIndex(x, y);
            // 16 doesn't fit in four bits; the mask carries the transparency instead.
            const int nibble = index == transparentIndex ? 0 : index;
            // The left pixel of each pair takes the high nibble.
            row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(rowBytes(w), '\0');
        for (int x = 0; x < w; ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (icon.pixelIndex(x, y) == transparentIndex)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), static_cast<int>(row.size()));
    }
}

} // namespace

bool writeIcoFile(const QString& path, const QList<QImage>& icons)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);

    out << quint16(0) << quint16(1) << static_cast<quint16>(icons.size());
    // The first bitmap follows the 6-byte header and the 16-byte entries: with two icons it starts
    // at 38.
    quint32 offset = 6 + 16 * static_cast<quint32>(icons.size());
    for (const QImage& icon : icons) {
        const auto bytes = static_cast<quint32>(bitmapBytes(icon));
        out << static_cast<quint8>(icon.width()) << static_cast<quint8>(icon.height()) << quint8(paletteSize)
            << quint8(0) << quint16(1) << quint16(4) << bytes << offset;
        offset += bytes;
    }
    for (const QImage& icon : icons)
        writeBitmap(out, icon);
    return out.status() == QDataStream::Ok;
}
