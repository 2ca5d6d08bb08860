#include "frmTintohm.h"
#include "window_probe.h"

#include <QListWidget>
#include <QTest>

namespace {

// Whether `block` of `picture` appears unchanged in `image` with its top-left corner at `at`.
bool showsAt(const QImage& image, QPoint at, const QImage& picture, const QRect& block)
{
    for (int y = block.top(); y <= block.bottom(); ++y) {
        for (int x = block.left(); x <= block.right(); ++x) {
            if (image.pixel(at.x() + x - block.left(), at.y() + y - block.top()) != picture.pixel(x, y))
                return false;
        }
    }
    return true;
}

// Where `block` of `picture` appears in `image` within `area`, if anywhere.
std::optional<QPoint> find(const QImage& image, const QRect& area, const QImage& picture, const QRect& block)
{
    for (int y = area.top(); y + block.height() <= area.bottom() + 1; ++y) {
        for (int x = area.left(); x + block.width() <= area.right() + 1; ++x) {
            if (showsAt(image, {x, y}, picture, block))
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QImage opaque(const QString& file) { return QImage(file).convertToFormat(QImage::Format_RGB32); }

} // namespace

// Run at twice the density (QT_SCALE_FACTOR=2): the pictures drawn at twice
// the density show pixel for pixel, not the designed ones enlarged.
class HiDpiTest : public ShownWindowTest {
    Q_OBJECT

private slots:
    void windowIsGrabbedAtTwiceTheDensity()
    {
        const QPixmap grabbed = form->grab();
        QCOMPARE(grabbed.devicePixelRatio(), 2.0);
        QCOMPARE(grabbed.size(), QSize(2 * 626, 2 * 366));
    }

    void resistorAndLogoShowTheirDensePictures()
    {
        const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The resistor's left end, clear of the bands and the leader lines.
        const QImage resistor = opaque(QStringLiteral(":/pictures/resistor@2x.png"));
        QCOMPARE(resistor.size(), QSize(636, 280));
        QVERIFY(showsAt(window, QPoint(2 * 64, 2 * 66) + QPoint(122, 36), resistor, QRect(122, 36, 90, 110)));
        // The logo's badge, where no key colour is left out.
        const QImage logo = opaque(QStringLiteral(":/pictures/logo@2x.png"));
        QCOMPARE(logo.size(), QSize(386, 130));
        QVERIFY(showsAt(window, QPoint(2 * 427, 2 * 52) + QPoint(40, 20), logo, QRect(40, 20, 300, 90)));
    }

    void coversShowTheirDensePictures()
    {
        auto* books = component<QListWidget>(*form, QStringLiteral("ListView1"));
        const QImage list = books->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage cover = opaque(QStringLiteral(":/icons/cromohm/150x150@2/ImageList1-5.png"));
        QCOMPARE(cover.size(), QSize(300, 300));
        const QRect item = books->visualItemRect(books->item(0));
        const QRect area(item.topLeft() * 2, item.size() * 2);
        QVERIFY(find(list, area, cover, QRect(100, 100, 24, 24)).has_value());
    }

    void iconComesInEveryDesktopSize()
    {
        const QList<QSize> sizes = form->windowIcon().availableSizes();
        for (const int side : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }
};

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
