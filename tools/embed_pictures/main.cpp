// Writes the given PNG pictures as C++ source: their pixels, decoded, in the
// format the screen is drawn in, so that the program shows them without
// decoding anything at start-up.
//
//   embed_pictures OUTPUT.cpp RESOURCE_PATH=FILE.png...
//
// Each picture is found at run time by the resource path it has in the
// program (":/pictures/resistor.png"), beside which the PNG file stays.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTextStream>

#include <cstdio>

namespace {

void writePicture(QTextStream& out, int index, const QImage& image)
{
    out << "alignas(4) const std::uint32_t picture" << index << "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        out << '\n';
        for (int x = 0; x < image.width(); ++x)
            out << "0x" << QString::number(line[x], 16) << "u,";
    }
    out << "\n};\n\n";
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: embed_pictures OUTPUT.cpp RESOURCE_PATH=FILE.png...\n", stderr);
        return 2;
    }
    QString table;
    QString pictures;
    QTextStream out(&pictures);
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        QImageReader reader(argument.mid(equals + 1), "png");
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (equals <= 0 || image.isNull()) {
            std::fprintf(stderr, "embed_pictures: cannot read %s\n", argv[i]);
            return 1;
        }
        writePicture(out, i - 2, image);
        table += QStringLiteral("    {u\"%1\", %2, %3, picture%4},\n")
                     .arg(argument.left(equals))
                     .arg(image.width())
                     .arg(image.height())
                     .arg(i - 2);
    }

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "embed_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream source(&file);
    source << "// Written by embed_pictures from the program's PNG pictures.\n"
              "#include \"embedded_pictures.h\"\n\n"
              "namespace {\n\n"
           << pictures << "const EmbeddedPicture all[] = {\n"
           << table
           << "};\n\n"
              "} // namespace\n\n"
              "std::span<const EmbeddedPicture> embeddedPictures() { return all; }\n";
    return source.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
