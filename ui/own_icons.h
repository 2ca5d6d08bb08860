#pragma once

#include <QIcon>
#include <QString>

class QWidget;

// The program's own pictures as icons: the files of the icon theme that the
// resources hold (":/icons/cromohm/48x48/cromohm.png", "150x150@2/..."),
// taken when first drawn, at the size and density asked for (readPicture),
// with no further icon theme lookup.
QIcon ownIcon(const QString& name);

// Gives the window and its list entries, which the form names by icon theme
// names, the program's own icons of those names.
void useOwnIcons(QWidget& window);

// While it lives, the program's own icon theme is the one searched. Qt looks
// a theme icon up as it is named; a form built meanwhile then costs no read
// of the desktop's theme, which is searched first everywhere else, for icons
// it does not have.
class OwnIconTheme {
public:
    OwnIconTheme();
    ~OwnIconTheme();
    OwnIconTheme(const OwnIconTheme&) = delete;
    OwnIconTheme& operator=(const OwnIconTheme&) = delete;

private:
    QString before_;
};
