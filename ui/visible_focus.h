#pragma once

class QWidget;

namespace cromohm {

// Styles draw the focus only once the keyboard has moved it, and a click
// hides it again. Keyboard users switch between mouse and keys: the focus
// of this window shows after a click as after Tab.
void keepFocusVisible(QWidget& window);

} // namespace cromohm
