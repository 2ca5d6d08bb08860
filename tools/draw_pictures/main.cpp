#include "catalogue.h"
#include "ico_file.h"
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool save(const QDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    if (image.save(path))
        return true;
    QTextStream(stderr) << "draw_pictures: cannot write " << path << '\n';
    return false;
}

} // namespace

// Redraws every picture of the program into the folder given.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv); // text needs the font database
    if (argc != 2) {
        QTextStream(stderr) << "usage: draw_pictures OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral(".")))
        return 1;

    bool ok = true;
    const QDir books(folder.filePath(QStringLiteral("ImageList1")));
    const QDir software(folder.filePath(QStringLiteral("ImageList2")));
    ok = books.mkpath(QStringLiteral(".")) && software.mkpath(QStringLiteral(".")) && ok;
    const auto bookList = bookTitles();
    const auto softwareList = softwareTitles();
    // Each picture once as designed and once at twice the density, under the
    // name Qt looks for on such screens.
    for (const int scale : {1, 2}) {
        const QString suffix = scale == 1 ? QStringLiteral(".png") : QStringLiteral("@2x.png");
        ok = save(folder, QStringLiteral("resistor") + suffix, drawResistor(scale)) && ok;
        ok = save(folder, QStringLiteral("logo") + suffix, drawLogo(scale)) && ok;
        for (qsizetype i = 0; i < bookList.size(); ++i)
            ok = save(books, QString::number(i) + suffix, drawBookCover(bookList[i], scale)) && ok;
        for (qsizetype i = 0; i < softwareList.size(); ++i)
            ok = save(software, QString::number(i) + suffix, drawSoftwareBox(softwareList[i], scale)) && ok;
    }

    // The icon: 16 colours at the two sizes of the Windows icon file, full
    // colour at the desktop's other sizes.
    const QImage icon32 = drawIcon(32);
    const QImage icon16 = drawIcon(16);
    ok = save(folder, QStringLiteral("icon-32.png"), icon32) && ok;
    ok = save(folder, QStringLiteral("icon-16.png"), icon16) && ok;
    for (const int size : {24, 48, 64, 128, 256})
        ok = save(folder, QStringLiteral("icon-%1.png").arg(size), drawLargeIcon(size)) && ok;
    if (!writeIcoFile(folder.filePath(QStringLiteral("cromohm.ico")), {icon32, icon16})) {
        QTextStream(stderr) << "draw_pictures: cannot write the icon file\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
