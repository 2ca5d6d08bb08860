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

    bool ok = save(folder, QStringLiteral("resistor.png"), drawResistor());
    ok = save(folder, QStringLiteral("logo.png"), drawLogo()) && ok;
    const QImage icon32 = drawIcon(32);
    const QImage icon16 = drawIcon(16);
    ok = save(folder, QStringLiteral("icon-32.png"), icon32) && ok;
    ok = save(folder, QStringLiteral("icon-16.png"), icon16) && ok;
    ok = save(folder, QStringLiteral("icon-128.png"), drawLargeIcon(128)) && ok;
    if (!writeIcoFile(folder.filePath(QStringLiteral("cromohm.ico")), {icon32, icon16})) {
        QTextStream(stderr) << "draw_pictures: cannot write the icon file\n";
        ok = false;
    }
    const QDir books(folder.filePath(QStringLiteral("ImageList1")));
    const QDir software(folder.filePath(QStringLiteral("ImageList2")));
    ok = books.mkpath(QStringLiteral(".")) && software.mkpath(QStringLiteral(".")) && ok;
    const auto bookList = bookTitles();
    for (qsizetype i = 0; i < bookList.size(); ++i)
        ok = save(books, QStringLiteral("%1.png").arg(i), drawBookCover(bookList[i])) && ok;
    const auto softwareList = softwareTitles();
    for (qsizetype i = 0; i < softwareList.size(); ++i)
        ok = save(software, QStringLiteral("%1.png").arg(i), drawSoftwareBox(softwareList[i])) && ok;
    return ok ? 0 : 1;
}
