#pragma once

#include <QImage>

// The program's pictures, drawn from code so that they can be redrawn. The
// scaled ones (scale 2 for screens of twice the density) have the same
// geometry in pixels times the scale.

// The resistor behind the bands: 318 x 140 times the scale, 24-bit.
QImage drawResistor(int scale);

// The publisher's logo: 193 x 65 times the scale, 256-colour palette; its bottom-left
// pixel's colour is the one left out when it is drawn.
QImage drawLogo(int scale);

// The application icon at 32 or 16 pixels, 16 colours.
QImage drawIcon(int size);

// The application icon in full colour for the desktop's other sizes.
QImage drawLargeIcon(int size);

// The window's background: the classic button-face colour.
inline const QColor buttonFace{212, 208, 200};
