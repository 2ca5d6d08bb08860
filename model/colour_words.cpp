/*
 * Reads a typed line of colour names, Spanish or English, into band colours. The text is cut into
 * words at separators, each kept both as typed and in a plain form; the plain form is matched
 * against the tables and the typed one is quoted in messages. The result has three outcomes:
 * nothing when no word names a colour, the colours when all words are understood, or a reason
 * without colours when some word is not.
 */
#include "colour_words.h"

#include <array>
#include <cctype>
#include <utility>

namespace cromohm {

namespace {

struct Name {
    std::string_view word; // lower case, without accents
    Colour colour;
};

// Words are compared whole with the plain form, so each gender needs its own entry, and a new word
// must be written here in lower case without accents or it will never match.
constexpr std::array<Name, 48> names{{
    {"negro", Colour::Black},       {"negra", Colour::Black},       {"black", Colour::Black},
    {"marron", Colour::Brown},      {"cafe", Colour::Brown},        {"castano", Colour::Brown},
    {"castana", Colour::Brown},     {"brown", Colour::Brown},       {"rojo", Colour::Red},
    {"roja", Colour::Red},          {"red", Colour::Red},           {"naranja", Colour::Orange},
    {"anaranjado", Colour::Orange}, {"anaranjada", Colour::Orange}, {"orange", Colour::Orange},
    {"amarillo", Colour::Yellow},   {"amarilla", Colour::Yellow},   {"yellow", Colour::Yellow},
    {"verde", Colour::Green},       {"green", Colour::Green},       {"azul", Colour::Blue},
    {"blue", Colour::Blue},         {"violeta", Colour::Violet},    {"morado", Colour::Violet},
    {"morada", Colour::Violet},     {"purpura", Colour::Violet},    {"lila", Colour::Violet},
    {"violet", Colour::Violet},     {"purple", Colour::Violet},     {"gris", Colour::Grey},
    {"grey", Colour::Grey},         {"gray", Colour::Grey},         {"blanco", Colour::White},
    {"blanca", Colour::White},      {"white", Colour::White},       {"dorado", Colour::Gold},
    {"dorada", Colour::Gold},       {"oro", Colour::Gold},          {"gold", Colour::Gold},
    {"plateado", Colour::Silver},   {"plateada", Colour::Silver},   {"plata", Colour::Silver},
    {"silver", Colour::Silver},     {"rosa", Colour::Pink},         {"rosado", Colour::Pink},
    {"pink", Colour::Pink},         {"ninguno", Colour::None},      {"none", Colour::None},
}};

// Colours people name that no band has, with the band colour they may mean.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> notBandColours{{
    {"celeste", "azul"},
    {"turquesa", "azul o verde"},
    {"fucsia", "rosa o violeta"},
    {"magenta", "rosa o violeta"},
    {"bordo", "marr\xC3\xB3n o rojo"},
    {"granate", "marr\xC3\xB3n o rojo"},
    {"beige", {}},
    {"crema", {}},
    {"ocre", "naranja o amarillo"},
}};

struct Word {
    std::string typed;
    std::string plain; // lower case, accents dropped
};

// The letter an accented UTF-8 letter (after its 0xC3 lead byte) stands for.
char unaccented(unsigned char second)
{
    switch (second | 0x20U) { // lower and upper case differ in this bit
    case 0xA1:
        return 'a';
    case 0xA9:
        return 'e';
    case 0xAD:
        return 'i';
    case 0xB3:
        return 'o';
    case 0xBA:
    case 0xBC:
        return 'u';
    case 0xB1:
        return 'n';
    default:
        return '\0';
    }
}

// How many bytes of a separator start here: spaces (the no-break ones too),
// commas, semicolons, slashes, hyphens and dashes; 0 for none.
std::size_t separatorAt(std::string_view text, std::size_t i)
{
    // Each is compared as a whole sequence: a lead byte such as 0xE2 also begins characters that
    // separate nothing. The position must lie inside the text, as the caller's loop ensures.
    static constexpr std::array<std::string_view, 6> wide{"\xC2\xA0",     "\xE2\x80\xAF", "\xE2\x80\x89",
                                                          "\xE2\x80\x90", "\xE2\x80\x93", "\xE2\x88\x92"};
    if (std::string_view(" \t,;/-").find(text[i]) != std::string_view::npos)
        return 1;
    for (const std::string_view separator : wide) {
        if (text.substr(i).starts_with(separator))
            return separator.size();
    }
    return 0;
}

std::vector<Word> wordsOf(std::string_view text)
{
    // Starting with one empty word means back() is valid from the first byte on.
    std::vector<Word> words(1);
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t separator = separatorAt(text, i)) {
            // A new word is begun only after a filled one, so "rojo, , negro" gives two words and
            // leading separators give none.
            if (!words.back().typed.empty())
                words.emplace_back();
            i += separator;
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[i]);
        Word& word = words.back();
        // The lead byte needs a second byte after it; at the end of the text it is taken as a
        // plain byte below. Other letters with this lead byte also fall through and are copied
        // byte by byte, so the quoted word stays complete.
        if (byte == 0xC3 && i + 1 < text.size()) {
            if (const char letter = unaccented(static_cast<unsigned char>(text[i + 1]))) {
                word.typed += text.substr(i, 2);
                word.plain += letter;
                i += 2;
                continue;
            }
        }
        word.typed += text[i];
        // std::tolower needs the unsigned value: a negative char, as bytes above 0x7F may be, is
        // outside its range.
        word.plain += static_cast<char>(std::tolower(byte));
        ++i;
    }
    // Removes the empty word that a trailing separator or an empty text leaves behind.
    if (words.back().typed.empty())
        words.pop_back();
    return words;
}

std::optional<Colour> colourNamed(std::string_view plain)
{
    for (const Name& name : names) {
        if (name.word == plain)
            return name.colour;
    }
    return std::nullopt;
}

// The two kinds of "nothing" differ: no result means the word is not listed, while an empty text
// means it is listed as a colour with no band colour to suggest.
std::optional<std::string_view> notBandColour(std::string_view plain)
{
    for (const auto& [word, meant] : notBandColours) {
        if (word == plain)
            return meant;
    }
    return std::nullopt;
}

std::string quoted(std::string_view word) { return "\xC2\xAB" + std::string(word) + "\xC2\xBB"; }

} // namespace

// Goes through all the words even after a bad one, because a later word decides whether the line
// is about colours at all: "4K7 rojo" gives a reason that quotes "4K7", while "4K7" alone gives
// nothing, which leaves the caller free to read it another way.
std::optional<ColourWords> readColourWords(std::string_view text)
{
    const std::vector<Word> words = wordsOf(text);
    ColourWords read;
    bool namesAColour = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        // "sin franja" and "sin color" are one band: none.
        if (word.plain == "sin" && i + 1 < words.size()
            && (words[i + 1].plain == "franja" || words[i + 1].plain == "color")) {
            read.colours.push_back(Colour::None);
            namesAColour = true;
            // Skips the second word of the pair. A "sin" followed by anything else goes on to the
            // tables like other words and is refused.
            ++i;
        } else if (const auto colour = colourNamed(word.plain)) {
            read.colours.push_back(*colour);
            namesAColour = true;
        } else if (const auto meant = notBandColour(word.plain)) {
            // Counts as naming a colour, so "celeste" alone gets a reason that suggests "azul"
            // rather than no result.
            namesAColour = true;
            // Only the first word not understood is reported; later ones do not replace it.
            if (read.reason.empty()) {
                read.reason = quoted(word.typed) + " no es un color de franja"
                              + (meant->empty() ? std::string(".") : "; \xC2\xBF" + std::string(*meant) + "?");
            }
        } else if (read.reason.empty()) {
            read.reason = quoted(word.typed) + " no es un color de franja.";
        }
    }
    if (!namesAColour)
        return std::nullopt;
    // Drops the colours already read, so a caller cannot take a partly understood line for a
    // shorter marking.
    if (!read.reason.empty())
        read.colours.clear();
    return read;
}

} // namespace cromohm
