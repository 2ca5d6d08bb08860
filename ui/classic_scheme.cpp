/*
 * Builds a palette of fixed colours and applies it to the whole application. useClassicScheme
 * hands the same palette to the application, then to a number of widget classes by name, and last
 * to the tooltips. It works through Qt's application-wide setters, so it needs to run only once
 * and holds no state.
 */
#include "classic_scheme.h"

#include <QApplication>
#include <QToolTip>

namespace cromohm {

QPalette classicPalette()
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const QColor face(212, 208, 200);
    const QColor shadow(128, 128, 128);
    const QColor darkShadow(64, 64, 64);
    const QColor navy(10, 36, 106);

    QPalette palette;
    // Every role is set for all three groups, so that no state of a widget falls back on a default
    // colour. Disabled widgets differ in three ways: grey 128 text, the window's face colour in
    // place of white, and a grey selection.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? shadow : black;
        palette.setColor(group, QPalette::Window, face);
        palette.setColor(group, QPalette::Button, face);
        palette.setColor(group, QPalette::Base, disabled ? face : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(245, 244, 241));
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::PlaceholderText, shadow);
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, face);
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, shadow);
        palette.setColor(group, QPalette::Shadow, darkShadow);
        palette.setColor(group, QPalette::Highlight, disabled ? shadow : navy);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, black);
    }
    return palette;
}

void useClassicScheme()
{
    const QPalette palette = classicPalette();
    // Without a class name this call overrides palettes set earlier for single classes, so it has
    // to come before the loop below.
    QApplication::setPalette(palette);
    // A desktop theme may give kinds of widgets palettes of their own, which
    // would win over the application's.
    for (const char* kind : {"QAbstractButton", "QToolButton", "QCheckBox", "QRadioButton", "QAbstractItemView",
                             "QHeaderView", "QLabel", "QMessageBoxLabel", "QGroupBox", "QTabBar", "QMenu", "QMenuBar",
                             "QLineEdit", "QTextEdit", "QTextControl", "QComboBox"})
        QApplication::setPalette(palette, kind);
    // Tooltips have a palette of their own, set apart from the application's.
    QToolTip::setPalette(palette);
}

} // namespace cromohm
