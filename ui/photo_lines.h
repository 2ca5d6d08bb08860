#pragma once

#include "marking_reading.h"
#include "photo_reader.h"

#include <string>
#include <string_view>

namespace cromohm {

// A reading of a photo as a marking: the tolerance only when its band was seen.
MarkingReading markingOf(const photo::PhotoCandidate& candidate);

// "4,7 kΩ ±5 % (amarillo, violeta, rojo, dorado)", as the copy line writes it.
std::string photoLine(const photo::PhotoCandidate& candidate, std::string_view decimalSeparator);

// Why a photo was not read, with its best candidates and how likely each is:
// "No hay certeza ... Candidatos: 4,7 kΩ ±5 % (...), 62 %; 47 Ω ±5 % (...), 30 %."
std::string unreadLine(const photo::PhotoReading& reading, std::string_view decimalSeparator);

} // namespace cromohm
