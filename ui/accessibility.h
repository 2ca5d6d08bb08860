#pragma once

namespace cromohm {

// The window as a screen reader presents it: a frame whose children come in
// the order the window reads (heading, the four band lists, the results, the
// catalogue, the credits), leaving out the leader lines, the painted bands
// (the resistor's description names them) and a hidden catalogue list; band
// lists named after their band and colour; the pictures as named graphics.
void installAccessibleInterfaces();

} // namespace cromohm
