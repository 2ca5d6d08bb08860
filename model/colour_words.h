#pragma once

#include "code_colours.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cromohm {

// Band colours typed by name, in the order typed.
struct ColourWords {
    std::vector<Colour> colours;
    std::string reason; // in Spanish, when a word is no band colour
};

// Reads colour names as Spanish speakers type them (UTF-8): any case, with
// or without accents, the Latin American names too ("café", "morado", "oro",
// "plata"), and the English ones; separated by spaces, commas or hyphens.
// Nothing when no word of the text names a colour: it is no colour text.
std::optional<ColourWords> readColourWords(std::string_view text);

} // namespace cromohm
