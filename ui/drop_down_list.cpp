/*
 * Makes a combo box open as a scrolling list by giving it, on its first opening, a proxy style
 * that changes a single style hint.
 */
#include "drop_down_list.h"

#include <QProxyStyle>
#include <QStyleFactory>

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

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) { }

void DropDownList::showPopup()
{
    // This must come first: the base class consults the style's hint as it opens the list.
    useScrollingDropDown();
    QComboBox::showPopup();
}

void DropDownList::useScrollingDropDown()
{
    if (scrolling_)
        return;
    scrolling_ = true;
    // The list keeps the style it is drawn in underneath.
    auto* scrolling = new ScrollingDropDownStyle(QStyleFactory::create(style()->name()));
    // setStyle() does not take ownership, so the list becomes the style's parent and deletes it.
    scrolling->setParent(this);
    setStyle(scrolling);
}
