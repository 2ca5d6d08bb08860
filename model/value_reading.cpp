#include "value_reading.h"

#include "band_tables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace cromohm {

namespace {

constexpr std::string_view plusMinus = "\xC2\xB1"; // ±, in UTF-8
constexpr std::size_t mostDigits = 18;             // what a 64-bit significand holds

ReadResult failure(std::string reason) { return {std::nullopt, std::nullopt, std::move(reason)}; }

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
// capital letter or the ohm sign), with its multiplier in words too
// ("kiloohmios", "kilohm", "megaohmios", "1meg") turned into its letter.
std::string withoutUnit(std::string_view text)
{
    static constexpr std::array<std::string_view, 6> units{"ohmios", "ohmio",    "ohms",
                                                           "ohm",    "\xCE\xA9", "\xE2\x84\xA6"};
    bool unit = false;
    for (const std::string_view word : units) {
        if (endsWithIgnoringCase(text, word)) {
            text = trimmed(text.substr(0, text.size() - word.size()));
            unit = true;
            break;
        }
    }
    // "kil" only before an ohm: "kilohm".
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> multipliers{
        {{"kilo", "k"}, {"kil", "k"}, {"mega", "M"}, {"meg", "M"}, {"milli", "m"}, {"mili", "m"}}};
    for (const auto& [word, letter] : multipliers) {
        if (endsWithIgnoringCase(text, word) && (unit || word != "kil"))
            return std::string(trimmed(text.substr(0, text.size() - word.size()))) + std::string(letter);
    }
    return std::string(text);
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
    return {ValueReading{normalised(ohms), std::nullopt}, std::nullopt, {}};
}

// Text pasted from elsewhere: no-break and thin spaces read as spaces, the
// minus sign as a hyphen, and the colours in parentheses that the program's
// own copy line ends with are left out.
std::string plainText(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, char>, 4> replaced{
        {{"\xC2\xA0", ' '}, {"\xE2\x80\xAF", ' '}, {"\xE2\x80\x89", ' '}, {"\xE2\x88\x92", '-'}}};
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const auto* const match = std::ranges::find_if(
            replaced, [&](const auto& replacement) { return text.substr(i).starts_with(replacement.first); });
        if (match != replaced.end()) {
            plain += match->second;
            i += match->first.size();
        } else {
            plain += text[i++];
        }
    }
    if (const std::size_t open = plain.find('('); open != std::string::npos && trimmed(plain).ends_with(')'))
        plain.erase(open);
    return plain;
}

struct LetterTolerance {
    int percent;
    std::string_view rest;
};

// A tolerance letter after the value: J 5 %, K 10 %, F 1 %, G 2 %, M 20 %.
// K and M are multipliers too: they are a tolerance only apart from a value
// that already has its multiplier or unit ("4k7 K", "470 Ω M"), so that
// "100 K" stays 100 kΩ.
std::optional<LetterTolerance> toleranceLetter(std::string_view text)
{
    if (text.size() < 2)
        return std::nullopt;
    static constexpr std::array<std::pair<char, int>, 5> letters{{{'J', 5}, {'K', 10}, {'F', 1}, {'G', 2}, {'M', 20}}};
    const char letter = text.back();
    const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const auto* const match = std::ranges::find_if(letters, [&](const auto& entry) { return entry.first == upper; });
    if (match == letters.end())
        return std::nullopt;
    const std::string_view before = text.substr(0, text.size() - 1);
    const std::string_view rest = trimmed(before);
    // Joined to the value, only a capital after a digit or a multiplier: "4K7J", not "1meg".
    if (!isSpace(before.back()) && (letter != upper || (isLetter(before.back()) && !multiplierOf(before.back()))))
        return std::nullopt;
    if (upper == 'K' || upper == 'M') {
        const bool hasMultiplier =
            std::ranges::any_of(rest, [](char c) { return !isDigit(c) && !isSpace(c) && c != '.' && c != ','; });
        if (letter != upper || !isSpace(before.back()) || !hasMultiplier)
            return std::nullopt;
    }
    return LetterTolerance{match->second, rest};
}

// Whether the text is digit groups of three after a first of one to three,
// apart by this mark: "1.000.000".
bool groupedThousands(std::string_view digits, char mark)
{
    std::size_t group = 0;
    std::size_t groups = 0;
    for (const char c : digits) {
        if (c == mark) {
            if (group == 0 || group > 3 || (groups > 0 && group != 3))
                return false;
            ++groups;
            group = 0;
        } else if (isDigit(c)) {
            ++group;
        } else {
            return false;
        }
    }
    return groups > 0 && group == 3 && digits.front() != '0';
}

// The number read with its dots and commas as decimal marks or as thousands
// groups: the ways worth reading, the likelier first. One mark before three
// digits ("4.700") is either, the user's decimal separator deciding which
// comes first; several of one kind ("1.000.000") group; a last mark of the
// other kind ("1.000,5") is the decimal one.
std::vector<std::string> markReadings(const std::string& number, std::string_view decimalSeparator)
{
    const std::size_t end = std::min(number.find_first_not_of("0123456789., \t"), number.size());
    std::string digits;
    for (const char c : number.substr(0, end)) {
        if (!isSpace(c))
            digits += c;
    }
    const std::string suffix = number.substr(end);
    const std::size_t marks = std::ranges::count_if(digits, [](char c) { return c == '.' || c == ','; });
    if (marks == 0)
        return {number};
    const std::size_t last = digits.find_last_of(".,");
    const char lastMark = digits[last];
    const char firstMark = digits[digits.find_first_of(".,")];
    auto without = [](std::string text, char mark) {
        std::erase(text, mark);
        return text;
    };
    if (firstMark == lastMark && groupedThousands(digits, lastMark)) {
        if (marks > 1)
            return {without(digits, lastMark) + suffix};
        const std::string grouped = without(digits, lastMark) + suffix;
        if (std::string_view(&lastMark, 1) == decimalSeparator)
            return {number, grouped};
        return {grouped, number};
    }
    if (firstMark != lastMark && groupedThousands(digits.substr(0, last), firstMark))
        return {without(digits, firstMark) + suffix};
    return {number};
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

ReadResult readValue(std::string_view typed, std::string_view decimalSeparator)
{
    const std::string plain = plainText(typed);
    std::string_view text = trimmed(plain);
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
    } else if (const auto letter = toleranceLetter(text)) {
        tolerance = letter->percent;
        text = letter->rest;
    }

    const std::string number = withoutUnit(text);
    if (number.empty())
        return failure("Falta el n\xC3\xBAmero.");
    if (number.front() == '-')
        return failure("El valor no puede ser negativo.");
    const std::vector<std::string> readings = markReadings(number, decimalSeparator);
    ReadResult result = readNumber(readings.front());
    if (result.reading && readings.size() > 1) {
        if (const ReadResult other = readNumber(readings.back()); other.reading)
            result.alternative = other.reading;
    }
    for (auto* reading : {&result.reading, &result.alternative}) {
        if (*reading)
            (*reading)->tolerance = tolerance;
    }
    return result;
}

} // namespace cromohm
