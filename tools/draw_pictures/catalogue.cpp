/*
 * Holds the two title tables and paints a picture from one entry at a time. Both draw functions
 * start from a transparent square made by blank(), scale the painter once so that all later
 * coordinates stay in unscaled units, and then paint from back to front, since later shapes cover
 * earlier ones. Both hand the entry's motif number to drawMotif, which restores the painter before
 * the remaining text is drawn. Drawing text needs a running QGuiApplication.
 */
#include "catalogue.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

constexpr int side = 150;

// CatalogueTitle carries these values as a plain int, so the compiler won't notice a value without
// a case in drawMotif; such a cover simply gets no drawing.
enum Motif { Zigzag, Dial, Wave, Supply, Chip, Parts, Speaker, Gate, Capacitor, Led, Coil };

// A new QImage has undefined pixels, so the fill is what makes the surroundings transparent. Scale
// 2 gives 300 x 300 pixels.
QImage blank(int scale)
{
    QImage image(side * scale, side * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The small drawing of a cover, centred in `box`, in white lines.
void drawMotif(QPainter& painter, int motif, const QRectF& box)
{
    painter.save();
    // Motif coordinates run around (0, 0), with y downwards. The box only gives the centre:
    // nothing is shrunk or clipped to it, so a motif must be small enough by itself.
    painter.translate(box.center());
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The caller's gradient brush is still set and would fill the shapes.
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    switch (motif) {
    case Zigzag:
        path.moveTo(-30, 0);
        path.lineTo(-18, 0);
        for (int i = 0; i < 6; ++i)
            path.lineTo(-15 + 6 * i, i % 2 == 0 ? -9 : 9);
        path.lineTo(18, 0);
        path.lineTo(30, 0);
        break;
    case Dial:
        // Angles are in degrees, anticlockwise from the right, so this spans 20 to 160 across the
        // top. Without arcMoveTo, arcTo would draw a line from the current position to the arc's
        // start.
        path.arcMoveTo(QRectF(-26, -22, 52, 52), 20);
        path.arcTo(QRectF(-26, -22, 52, 52), 20, 140);
        path.moveTo(0, 4);
        path.lineTo(14, -14);
        painter.drawRoundedRect(QRectF(-32, -28, 64, 50), 6, 6);
        break;
    case Wave:
        painter.drawRect(QRectF(-30, -20, 60, 40));
        path.moveTo(-30, 0);
        // Two full periods over 60 units. The minus sign makes positive values go up: x = 7.5
        // would give y = -12.
        for (double x = -29; x <= 30; x += 1)
            path.lineTo(x, -12 * std::sin(x / 30 * 2 * std::numbers::pi));
        break;
    case Supply:
        path.moveTo(-24, -14);
        path.lineTo(-24, 14);
        path.moveTo(-14, -6);
        path.lineTo(-14, 6);
        path.moveTo(-4, -14);
        path.lineTo(-4, 14);
        path.moveTo(6, -6);
        path.lineTo(6, 6);
        path.moveTo(16, -4);
        path.lineTo(26, -4);
        path.moveTo(21, -9);
        path.lineTo(21, 1);
        break;
    case Chip:
        painter.drawRect(QRectF(-18, -22, 36, 44));
        for (int i = 0; i < 4; ++i) {
            path.moveTo(-18, -15 + 10 * i);
            path.lineTo(-26, -15 + 10 * i);
            path.moveTo(18, -15 + 10 * i);
            path.lineTo(26, -15 + 10 * i);
        }
        break;
    case Parts:
        path.moveTo(-30, -10);
        path.lineTo(-4, -10);
        path.moveTo(4, -10);
        path.lineTo(30, -10);
        path.moveTo(-4, -20);
        path.lineTo(-4, 0);
        path.moveTo(4, -20);
        path.lineTo(4, 0);
        path.moveTo(-30, 14);
        // Each negative sweep goes over the top from left to right, so one arc ends where the next
        // begins: (-24, 14), (-12, 14) and so on to (24, 14). The first arcTo also draws the lead
        // from x = -30.
        for (int i = 0; i < 4; ++i)
            path.arcTo(QRectF(-24 + 12 * i, 8, 12, 12), 180, -180);
        path.lineTo(30, 14);
        break;
    case Speaker:
        path.moveTo(-22, -8);
        path.lineTo(-12, -8);
        path.lineTo(2, -20);
        path.lineTo(2, 20);
        path.lineTo(-12, 8);
        path.lineTo(-22, 8);
        path.closeSubpath();
        path.arcMoveTo(QRectF(-6, -14, 28, 28), -45);
        path.arcTo(QRectF(-6, -14, 28, 28), -45, 90);
        path.arcMoveTo(QRectF(-12, -24, 44, 48), -45);
        path.arcTo(QRectF(-12, -24, 44, 48), -45, 90);
        break;
    case Gate:
        path.moveTo(-14, -18);
        path.lineTo(0, -18);
        // Clockwise half circle from (0, -18) through (18, 0), where the output line starts, to
        // (0, 18).
        path.arcTo(QRectF(-18, -18, 36, 36), 90, -180);
        path.lineTo(-14, 18);
        path.closeSubpath();
        path.moveTo(-28, -9);
        path.lineTo(-14, -9);
        path.moveTo(-28, 9);
        path.lineTo(-14, 9);
        path.moveTo(18, 0);
        path.lineTo(30, 0);
        break;
    case Capacitor:
        path.moveTo(-30, 0);
        path.lineTo(-5, 0);
        path.moveTo(-5, -18);
        path.lineTo(-5, 18);
        path.moveTo(5, -18);
        path.quadTo(0, 0, 5, 18);
        path.moveTo(4, 0);
        path.lineTo(30, 0);
        break;
    case Led:
        path.moveTo(-30, 0);
        path.lineTo(-12, 0);
        path.moveTo(-12, -14);
        path.lineTo(-12, 14);
        path.lineTo(10, 0);
        path.closeSubpath();
        path.moveTo(10, -14);
        path.lineTo(10, 14);
        path.moveTo(10, 0);
        path.lineTo(30, 0);
        path.moveTo(0, -16);
        path.lineTo(8, -26);
        path.moveTo(8, -16);
        path.lineTo(16, -26);
        break;
    case Coil:
        path.moveTo(-32, 6);
        path.lineTo(-24, 6);
        for (int i = 0; i < 4; ++i)
            path.arcTo(QRectF(-24 + 12 * i, 0, 12, 12), 180, -180);
        path.lineTo(32, 6);
        path.moveTo(-24, -6);
        path.lineTo(24, -6);
        path.moveTo(-24, -10);
        path.lineTo(24, -10);
        break;
    default:
        break;
    }
    painter.drawPath(path);
    painter.restore();
}

// The size is in the painter's units, so text grows with the scale like the shapes. Qt substitutes
// another family if the named one isn't installed, which can change the line breaks.
QFont face(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

QList<CatalogueTitle> bookTitles()
{
    return {
        {QStringLiteral("Electrónica básica para el taller"), QColor(178, 52, 44), Zigzag},
        {QStringLiteral("Mediciones con el multímetro"), QColor(36, 96, 160), Dial},
        {QStringLiteral("El osciloscopio paso a paso"), QColor(22, 120, 92), Wave},
        {QStringLiteral("Fuentes de alimentación"), QColor(200, 120, 20), Supply},
        {QStringLiteral("El lenguaje C en el taller"), QColor(70, 60, 140), Chip},
        {QStringLiteral("Resistores, capacitores y bobinas"), QColor(140, 96, 40), Parts},
        {QStringLiteral("Reparación de equipos de audio"), QColor(40, 40, 48), Speaker},
        {QStringLiteral("Lógica digital práctica"), QColor(150, 40, 110), Gate},
    };
}

QList<CatalogueTitle> softwareTitles()
{
    // drawSoftwareBox splits each title at its first colon: the name goes on the band, the rest
    // below the motif.
    return {
        {QStringLiteral("Capacol: código de capacitores"), QColor(30, 110, 170), Capacitor},
        {QStringLiteral("Ledcalc: resistores para LED"), QColor(200, 60, 40), Led},
        {QStringLiteral("Bobinal: cálculo de bobinas"), QColor(40, 130, 70), Coil},
    };
}

QImage drawBookCover(const CatalogueTitle& book, int scale)
{
    QImage image = blank(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);

    // Reaches x = 126 and y = 143; the shadow, moved by 4, ends at 130 and 147, still inside the
    // 150 units.
    const QRectF cover(24, 3, 102, 140);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(cover.translated(4, 4), 3, 3); // shadow
    QLinearGradient paper(cover.topLeft(), cover.topRight());
    // The colour brightens quickly over the first tenth of the width, which looks like a rounded
    // spine, then slowly up to the right edge.
    paper.setColorAt(0, book.colour.darker(135));
    paper.setColorAt(0.1, book.colour);
    paper.setColorAt(1, book.colour.lighter(115));
    painter.setBrush(paper);
    painter.drawRoundedRect(cover, 3, 3);
    painter.fillRect(QRectF(cover.left() + 8, cover.top(), 1.5, cover.height()), book.colour.darker(160));

    painter.setPen(Qt::white);
    painter.setFont(face("Liberation Serif", 14, true));
    painter.drawText(QRectF(cover.left() + 14, cover.top() + 8, cover.width() - 20, 56),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, book.title);
    // The centre is (79, 92), 4 units right of the cover's own middle, which leaves room for the
    // spine.
    drawMotif(painter, book.motif, QRectF(cover.left() + 10, cover.top() + 64, cover.width() - 12, 50));
    painter.setPen(QColor(255, 255, 255, 200));
    painter.setFont(face("Liberation Sans", 9, true));
    painter.drawText(QRectF(cover.left() + 12, cover.bottom() - 18, cover.width() - 16, 14),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Ohmia"));
    return image;
}

QImage drawSoftwareBox(const CatalogueTitle& package, int scale)
{
    QImage image = blank(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);

    // A box seen from the front left: front face, a side going back, a lid.
    const QRectF front(18, 22, 96, 122);
    const double depth = 24;
    const double rise = 16;
    // The back edges are the front ones moved 24 right and 16 up, so the box reaches x = 138 and y
    // = 6.
    QPolygonF sideFace{front.topRight(), front.topRight() + QPointF(depth, -rise),
                       front.bottomRight() + QPointF(depth, -rise), front.bottomRight()};
    QPolygonF lid{front.topLeft(), front.topLeft() + QPointF(depth, -rise), front.topRight() + QPointF(depth, -rise),
                  front.topRight()};
    painter.setPen(QPen(package.colour.darker(180), 1));
    painter.setBrush(package.colour.darker(140));
    painter.drawPolygon(sideFace);
    painter.setBrush(package.colour.lighter(130));
    painter.drawPolygon(lid);
    QLinearGradient shine(front.topLeft(), front.bottomLeft());
    shine.setColorAt(0, package.colour.lighter(110));
    shine.setColorAt(1, package.colour.darker(115));
    painter.setBrush(shine);
    // Painted last so that its outline lies over the edges shared with the side and the lid.
    painter.drawRect(front);

    painter.fillRect(QRectF(front.left(), front.top() + 8, front.width(), 26), QColor(255, 255, 255, 230));
    painter.setPen(package.colour.darker(150));
    painter.setFont(face("Liberation Sans", 15, true));
    const QString name = package.title.section(QLatin1Char(':'), 0, 0);
    painter.drawText(QRectF(front.left(), front.top() + 8, front.width(), 26), Qt::AlignCenter, name);
    // Centred on (66, 85). The Led motif rises 26 units to y = 59, just below the band, which ends
    // at 56.
    drawMotif(painter, package.motif, QRectF(front.left(), front.top() + 40, front.width(), 46));
    painter.setPen(Qt::white);
    painter.setFont(face("Liberation Sans", 10, true));
    painter.drawText(QRectF(front.left() + 6, front.top() + 88, front.width() - 12, 30),
                     Qt::AlignCenter | Qt::TextWordWrap, package.title.section(QLatin1Char(':'), 1).trimmed());
    return image;
}
