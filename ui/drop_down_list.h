#pragma once

#include <QComboBox>

// A list whose drop-down part shows at most maxVisibleItems entries and
// scrolls, whatever the style. Some styles (Fusion among them) open a list
// as a menu holding every entry and ignore the limit.
class DropDownList : public QComboBox {
    Q_OBJECT

public:
    explicit DropDownList(QWidget* parent = nullptr);

    void showPopup() override;

private:
    // Taken on the first opening: a style of the list's own builds its
    // drop-down part, which Qt otherwise makes only when it is first opened.
    void useScrollingDropDown();

    bool scrolling_ = false;
};
