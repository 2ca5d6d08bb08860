#include "photo_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

// Photos are decoded as the camera meant them to be seen.
class PhotoFileTest : public QObject {
    Q_OBJECT

private:
    // A JPEG, red on its left and blue on its right, whose EXIF note says to turn it
    // a quarter clockwise, as a phone held upright writes it.
    static QByteArray turnedJpeg(QSize size)
    {
        QImage image(size, QImage::Format_RGB888);
        image.fill(Qt::blue);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width() / 2; ++x)
                image.setPixelColor(x, y, Qt::red);
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 95);
        // An APP1 segment with one TIFF entry, little-endian: orientation (0x0112), a short, 6.
        const QByteArray tiff = QByteArray::fromHex("49492a0008000000"
                                                    "0100"
                                                    "120103000100000006000000"
                                                    "00000000");
        const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
        QByteArray segment = QByteArray::fromHex("ffe1");
        const auto length = static_cast<std::uint16_t>(payload.size() + 2);
        segment.append(static_cast<char>(length >> 8));
        segment.append(static_cast<char>(length & 0xff));
        return jpeg.left(2) + segment + payload + jpeg.mid(2);
    }

    static void checkTurned(const QImage& image, QSize expected)
    {
        QCOMPARE(image.size(), expected);
        // The left, red, is now the top; the right, blue, the bottom.
        const QColor top = image.pixelColor(image.width() / 2, image.height() / 8);
        const QColor bottom = image.pixelColor(image.width() / 2, image.height() * 7 / 8);
        QVERIFY2(top.red() > 200 && top.blue() < 60, qPrintable(top.name()));
        QVERIFY2(bottom.blue() > 200 && bottom.red() < 60, qPrintable(bottom.name()));
    }

private slots:
    void aPhotoTakenUprightIsTurnedAsItsCameraNoted()
    {
        const cromohm::LoadedPhoto pasted = cromohm::photoFromData(turnedJpeg({160, 80}));
        QVERIFY2(pasted.reason.isEmpty(), qPrintable(pasted.reason));
        checkTurned(pasted.image, {80, 160});

        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("upright.jpg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(turnedJpeg({160, 80}));
        file.close();
        const cromohm::LoadedPhoto opened = cromohm::loadPhoto(file.fileName());
        QVERIFY2(opened.reason.isEmpty(), qPrintable(opened.reason));
        checkTurned(opened.image, {80, 160});
    }

    // Decoded smaller, a large one keeps its proportions once turned.
    void aLargeOneIsTurnedAfterItIsDecodedSmaller()
    {
        const cromohm::LoadedPhoto photo = cromohm::photoFromData(turnedJpeg({5000, 1000}));
        QVERIFY2(photo.reason.isEmpty(), qPrintable(photo.reason));
        checkTurned(photo.image, {250, 1250});
    }
};

QTEST_GUILESS_MAIN(PhotoFileTest)
#include "photo_file_test.moc"
