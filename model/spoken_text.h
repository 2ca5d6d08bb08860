#pragma once

#include <string>
#include <string_view>

namespace cromohm {

// A text as it is to be heard (UTF-8, Spanish). Screen readers' voices speak
// "Ω" as a Greek letter and "±", "+/-", "%", "×" and the separators "·" and
// "—" as symbols; here they become words: "4,7 kΩ ±5 %" is heard as "4,7
// kiloohmios, más o menos 5 por ciento", "×100" as "por 100", "1 Ω" as "1 ohmio".
std::string spokenText(std::string_view text);

} // namespace cromohm
