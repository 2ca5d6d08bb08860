#pragma once

#include <QWidget>

#include <initializer_list>

class QComboBox;

namespace cromohm {

// Makes the lists' drop-down part show at most maxVisibleItems entries and
// scroll, whatever the style. Some styles (Fusion among them) open a list
// as a menu holding every entry and ignore the limit.
void limitDropDownsToVisibleItems(QWidget& owner, std::initializer_list<QComboBox*> lists);

} // namespace cromohm
