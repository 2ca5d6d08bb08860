// A second floor for the window's start-up: Cromohm's form as designed (its
// components, faces, list entries and pictures in the classic colours), built
// and shown by Qt alone, with none of the program's own behaviour.
#include "classic_scheme.h"
#include "first_frame.h"
#include "own_icons.h"
#include "ui_frmTintohm.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    cromohm::useClassicScheme();
    QWidget window;
    Ui::TForm1 form;
    {
        const OwnIconTheme ownTheme;
        form.setupUi(&window);
        useOwnIcons(window);
    }
    reportFirstFrame(window);
    window.show();
    return QApplication::exec();
}
