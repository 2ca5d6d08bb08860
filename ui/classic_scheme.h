#pragma once

#include <QPalette>

namespace cromohm {

// The classic light desktop scheme the window is designed in: button face
// 212, 208, 200 with black text, white lists, navy selections, pale yellow
// tooltips.
QPalette classicPalette();

// Gives the whole application the classic scheme, whatever the desktop's
// theme: the resistor picture's background is fixed to the classic button
// face, so text and background must come from the same scheme. Popups,
// menus, tooltips and dialogs follow it too.
void useClassicScheme();

} // namespace cromohm
