// The floor Qt itself sets: one window of Cromohm's size with one label.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(626, 366);
    auto* label = new QLabel(QStringLiteral("Cromohm"), &window);
    label->move(4, 3);
    reportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
