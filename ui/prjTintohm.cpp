#include "command_line.h"
#include "display_connection.h"
#include "frmTintohm.h"

#include <QLocale>

int main(int argc, char* argv[])
{
    if (const auto status = cromohm::answerCommandLine(argc, argv, QLocale::system().decimalPoint().toStdString()))
        return *status;

    const auto application = cromohm::connectToDisplay(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Cromohm 1.0"));

    TForm1 Form1;
    Form1.show();
    // Started as the user's foreground program, with the keyboard, even where
    // no window manager hands it over.
    Form1.activateWindow();
    return QApplication::exec();
}
