#pragma once

class QWidget;

// Prints, once the window's first frame has been painted, the wall-clock time
// in nanoseconds ("first_frame <ns>"), so that a launcher can tell how long the
// process took from its start. Then calls `afterwards`, or quits.
void reportFirstFrame(QWidget& window, void (*afterwards)(QWidget& window) = nullptr);
