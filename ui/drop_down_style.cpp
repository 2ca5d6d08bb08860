/*
 * Gives several combo boxes one shared proxy style that makes them open as scrolling lists,
 * leaving other style hints to the base style.
 */
#include "drop_down_style.h"

#include <QApplication>
#include <QComboBox>
#include <QProxyStyle>
#include <QStyleFactory>

namespace cromohm {

namespace {

class ScrollingDropDownStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0; // a scrolling list, not a menu
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void limitDropDownsToVisibleItems(QWidget& owner, std::initializer_list<QComboBox*> lists)
{
    // The lists keep the application's own style underneath.
    auto* style = new ScrollingDropDownStyle(QStyleFactory::create(QApplication::style()->name()));
    // Widgets do not own their style, so the owner deletes it. The lists all point to this one
    // object, so the owner must live as long as they do.
    style->setParent(&owner);
    for (QComboBox* list : lists)
        list->setStyle(style);
}

} // namespace cromohm
