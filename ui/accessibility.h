#pragma once

#include "band_tables.h"

#include <string_view>

class QComboBox;

namespace cromohm {

// The window as a screen reader presents it: a frame whose children come in
// the order the window reads (heading, the four band lists, the results, the
// catalogue, the credits), leaving out the leader lines, the painted bands
// (the resistor's description names them) and a hidden catalogue list; band
// lists named after their band and colour; the pictures as named graphics.
void installAccessibleInterfaces();

// Each entry of a band list read with what it means: "Plateado, cifra 8",
// "Rojo, por 100", "Dorado, 5 por ciento"; the list shows its colours alone.
void nameBandEntries(QComboBox& list, Band band, std::string_view decimalSeparator);

} // namespace cromohm
