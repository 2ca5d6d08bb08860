#include "application_setup.h"

#include "accessibility.h"
#include "classic_scheme.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace cromohm {

namespace {

// The interface is Spanish whatever the desktop's language: Qt's own texts
// too (the editing menu of a title being renamed, the scroll bars' menu).
void loadSpanishQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

// The window icon and the catalogue's picture lists are an icon theme of the
// program's own, so that a picture is decoded only when it is first drawn,
// at the screen's scale. Where the desktop has an icon theme, ours is only
// the fallback, so that Qt's menus and dialogs keep the desktop's icons.
void useOwnIconThemeAsFallback()
{
    const QString pictures = QStringLiteral(":/icons");
    QStringList paths = QIcon::themeSearchPaths();
    if (!paths.contains(pictures))
        QIcon::setThemeSearchPaths(paths << pictures);
    const QString own = QStringLiteral("cromohm");
    if (QIcon::themeName().isEmpty()) {
        QIcon::setThemeName(own); // the desktop has no theme to keep
    } else {
        QIcon::setFallbackThemeName(own);
    }
}

} // namespace

void prepareApplication()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    useClassicScheme();
    loadSpanishQtTexts();
    useOwnIconThemeAsFallback();
    installAccessibleInterfaces();
    // The Wayland app id, by which the desktop matches the window to its launcher.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Cromohm"));
}

} // namespace cromohm
