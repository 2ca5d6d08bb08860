#include "spoken_text.h"

#include <array>
#include <utility>

namespace cromohm {

namespace {

constexpr std::string_view omega = "\xCE\xA9";

// "1 Ω" is one ohm; any other number, "0,5" or "10", takes the plural.
bool isOne(std::string_view before)
{
    while (!before.empty() && before.back() == ' ')
        before.remove_suffix(1);
    const std::size_t start = before.find_last_not_of("0123456789,.");
    const std::string_view number = start == std::string_view::npos ? before : before.substr(start + 1);
    return number == "1";
}

// The unit word for an omega with its prefix, if any, at the end of `spoken`.
void spellOhms(std::string& spoken)
{
    std::string_view word = "ohmio";
    if (!spoken.empty() && (spoken.back() == 'k' || spoken.back() == 'M')) {
        word = spoken.back() == 'k' ? "kiloohmio" : "megaohmio";
        spoken.pop_back();
    }
    const bool one = isOne(spoken);
    if (!spoken.empty() && spoken.back() != ' ')
        spoken += ' ';
    spoken.append(word).append(one ? "" : "s");
}

} // namespace

std::string spokenText(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> signs{{
        {"\xC2\xB1", "m\xC3\xA1s o menos "}, // ±
        {"+/-", "m\xC3\xA1s o menos "},
        {"\xC3\x97", "por "},     // ×
        {" \xC2\xB7 ", ", "},     // ·
        {" \xE2\x80\x94 ", ", "}, // —
        {"%", "por ciento"},
    }};
    std::string spoken;
    while (!text.empty()) {
        if (text.starts_with(omega)) {
            spellOhms(spoken);
            text.remove_prefix(omega.size());
            // "kΩ ±5 %": the tolerance is heard apart from the value.
            if (text.starts_with(" \xC2\xB1"))
                spoken += ',';
            continue;
        }
        bool replaced = false;
        for (const auto& [sign, words] : signs) {
            if (text.starts_with(sign)) {
                if (sign == "%" && !spoken.empty() && spoken.back() != ' ')
                    spoken += ' ';
                spoken += words;
                text.remove_prefix(sign.size());
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            spoken += text.front();
            text.remove_prefix(1);
        }
    }
    // "más o menos " before a space already there, as in "+/- 5".
    std::size_t doubled = 0;
    while ((doubled = spoken.find("  ", doubled)) != std::string::npos)
        spoken.erase(doubled, 1);
    while (!spoken.empty() && spoken.back() == ' ')
        spoken.pop_back();
    return spoken;
}

} // namespace cromohm
