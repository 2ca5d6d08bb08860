// The floor Qt itself sets: one window of Cromohm's size with one label.
// With --form-faces it also shows one caption in each face and size that
// Cromohm's form sets, to tell what those faces alone cost at start-up.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace {

struct Face {
    const char* family;
    bool bold;
    int pixelSize;
    const char* caption;
};

constexpr Face formFaces[] = {
    {"MS Sans Serif", false, 11, "Amarillo"},
    {"MS Sans Serif", true, 11, "ver Software"},
    {"Times New Roman", true, 16, "Seleccione los colores de cada franja"},
    {"Arial", true, 12, "Conozca también nuestros otros programas"},
    {"Arial", true, 13, "Grupo Ohmia"},
    {"Symbol", true, 21, "KW"},
};

void addFormFaces(QWidget& window)
{
    int top = 30;
    for (const Face& face : formFaces) {
        auto* label = new QLabel(QString::fromUtf8(face.caption), &window);
        QFont font(QString::fromLatin1(face.family));
        font.setBold(face.bold);
        font.setPixelSize(face.pixelSize);
        label->setFont(font);
        label->move(4, top);
        top += 30;
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(626, 366);
    auto* label = new QLabel(QStringLiteral("Cromohm"), &window);
    label->move(4, 3);
    if (argc > 1 && qstrcmp(argv[1], "--form-faces") == 0)
        addFormFaces(window);
    reportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
