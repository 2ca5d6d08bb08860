#pragma once

#include <QImage>

// The program's pictures, drawn from code so that they can be redrawn.

// The resistor behind the bands: 318 x 140, 24-bit.
QImage drawResistor();

// The publisher's logo: 193 x 65, 256-colour palette; its bottom-left
// pixel's colour is the one left out when it is drawn.
QImage drawLogo();

// The application icon at 32 or 16 pixels, 16 colours.
QImage drawIcon(int size);

// The application icon in full colour for larger sizes (the desktop's 128 x 128).
QImage drawLargeIcon(int size);

// The window's background: the classic button-face colour.
inline const QColor buttonFace{212, 208, 200};
