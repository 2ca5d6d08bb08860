#include "value_reading.h"

#include "band_tables.h"

#include <array>
#include <cctype>

namespace cromohm {

namespace {

constexpr std::string_view plusMinus = "\xC2\xB1"; // ±, in UTF-8
constexpr std::size_t mostDigits = 18;             // what a 64-bit significand holds

ReadResult failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view ending)
{
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(ending[i])))
            return false;
    }
    return true;
}

// The unit after the number, if any: ohm in words or as the omega (the Greek
// capital letter or the ohm sign).
std::string_view withoutUnit(std::string_view text)
{
    static constexpr std::array<std::string_view, 6> units{"ohmios", "ohmio",    "ohms",
                                                           "ohm",    "\xCE\xA9", "\xE2\x84\xA6"};
    for (const std::string_view unit : units) {
        if (endsWithIgnoringCase(text, unit))
            return trimmed(text.substr(0, text.size() - unit.size()));
    }
    return text;
}

// The power of ten a multiplier letter stands for. Only "m" and "M" differ by case.
std::optional<int> multiplierOf(char letter)
{
    switch (letter) {
    case 'R':
    case 'r':
        return 0;
    case 'k':
    case 'K':
        return 3;
    case 'M':
        return 6;
    case 'm':
        return -3;
    default:
        return std::nullopt;
    }
}

// How many bytes the UTF-8 character starting with this byte takes.
std::size_t utf8Length(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if ((byte & 0xE0U) == 0xC0U)
        return 2;
    if ((byte & 0xF0U) == 0xE0U)
        return 3;
    if ((byte & 0xF8U) == 0xF0U)
        return 4;
    return 1;
}

// What is wrong from an unexpected character on: a lone letter, a word that
// is no unit, or some other sign.
std::string unexpected(std::string_view rest)
{
    const bool digitsFollow = rest.find_first_of("0123456789") != std::string_view::npos;
    if (isLetter(rest.front()) && !digitsFollow && rest.size() > 1)
        return "Unidad desconocida: \xC2\xAB" + std::string(rest) + "\xC2\xBB.";
    const std::string shown(rest.substr(0, std::min(utf8Length(rest.front()), rest.size())));
    return (isLetter(rest.front()) ? "Letra desconocida: \xC2\xAB"
                                   : "Car\xC3\xA1"
                                     "cter desconocido: \xC2\xAB")
           + shown + "\xC2\xBB.";
}

// The number with its multiplier letter, after or in place of the decimal mark.
ReadResult readNumber(std::string_view text)
{
    std::string before;
    std::string after;
    enum class Mark { None, Point, Letter } mark = Mark::None; // what ends the whole digits
    std::optional<int> power;                                  // the multiplier letter's
    std::optional<char> letter;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isSpace(c))
            continue; // spaces may stand anywhere, "4 700" as well as "4,7 k"
        if (isDigit(c)) {
            if (letter && mark != Mark::Letter) {
                if (mark == Mark::Point)
                    return failure("Hay dos marcas decimales.");
                mark = Mark::Letter; // "4K7": the letter is the decimal mark
            }
            (mark == Mark::None ? before : after) += c;
        } else if (c == '.' || c == ',') {
            if (mark != Mark::None || letter)
                return failure("Hay dos marcas decimales.");
            mark = Mark::Point;
        } else if (const auto multiplier = multiplierOf(c)) {
            if (letter)
                return failure(std::string("Sobra la letra \xC2\xAB") + c + "\xC2\xBB.");
            letter = c;
            power = multiplier;
        } else {
            return failure(unexpected(text.substr(i)));
        }
    }
    if (before.empty() && after.empty())
        return failure("Falta el n\xC3\xBAmero.");

    std::string digits = before + after;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > mostDigits)
        return failure("Demasiadas cifras.");
    const ExactValue ohms{digits.empty() ? 0 : std::stoull(digits), power.value_or(0) - static_cast<int>(after.size())};
    return {ValueReading{normalised(ohms), std::nullopt}, {}};
}

// Reads "5", "0,5" or "10" as a tolerance that band 4 offers.
std::optional<int> bandTolerance(std::string_view text)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int percent = std::stoi(std::string(text));
    return positionOf(Band::Tolerance, percent) >= 0 ? std::optional(percent) : std::nullopt;
}

} // namespace

ReadResult readValue(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return failure("Escriba un valor.");

    std::optional<int> tolerance;
    if (text.back() == '%') {
        const std::string_view untrimmed = text.substr(0, text.size() - 1);
        const std::string_view body = trimmed(untrimmed);
        std::size_t start = body.size();
        while (start > 0 && (isDigit(body[start - 1]) || body[start - 1] == '.' || body[start - 1] == ','))
            --start;
        const std::string_view written = body.substr(start);
        if (written.empty())
            return failure("Falta el n\xC3\xBAmero de la tolerancia.");
        std::string_view rest = body.substr(0, start);
        const bool separated = rest.empty() || isSpace(rest.back());
        rest = trimmed(rest);
        if (rest.ends_with(plusMinus)) {
            rest = trimmed(rest.substr(0, rest.size() - plusMinus.size()));
        } else if (rest.ends_with("+/-") || rest.ends_with("+-")) {
            rest = trimmed(rest.substr(0, rest.size() - (rest.ends_with("+/-") ? 3 : 2)));
        } else if (!separated && body.size() != untrimmed.size()) { // "4k7 %": the 7 is the value's
            return failure("Falta el n\xC3\xBAmero de la tolerancia.");
        } else if (!separated) {
            return failure("Separe la tolerancia del valor con un espacio.");
        }
        tolerance = bandTolerance(written);
        if (!tolerance) {
            return failure("Las listas no tienen la tolerancia " + std::string(plusMinus) + std::string(written)
                           + " %.");
        }
        text = rest;
    }

    text = withoutUnit(text);
    if (text.empty())
        return failure("Falta el n\xC3\xBAmero.");
    if (text.front() == '-')
        return failure("El valor no puede ser negativo.");
    ReadResult result = readNumber(text);
    if (result.reading)
        result.reading->tolerance = tolerance;
    return result;
}

} // namespace cromohm
