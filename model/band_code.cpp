/*
 * Reads band colours by their place and yields either a value with its tolerance or a Spanish
 * reason naming the first band that cannot stand where it is. The number of bands fixes the
 * layout: after d digits comes the multiplier at index d, then the tolerance at d + 1 and the
 * temperature coefficient at d + 2. What a colour means in each place comes from the lookups of
 * code_colours.
 */
#include "band_code.h"

namespace cromohm {

namespace {

BandCodeResult failure(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string bandName(std::size_t index, Colour colour)
{
    std::string name(colourName(colour));
    name.front() = static_cast<char>(name.front() - 'a' + 'A'); // every name starts with a plain letter
    return name + " (franja " + std::to_string(index + 1) + ")";
}

} // namespace

BandCodeResult readBandCode(std::span<const Colour> colours)
{
    const std::size_t count = colours.size();
    if (count == 1) {
        if (colours[0] == Colour::Black)
            return {BandCode{{Colour::Black}, {}, percent(20), false, std::nullopt, false}, {}};
        return failure("Una franja sola solo puede ser negra: un puente de 0 \xCE\xA9.");
    }
    if (count < 3 || count > 6)
        return failure("Un resistor tiene de 3 a 6 franjas; hay " + std::to_string(count) + ".");

    const std::size_t digits = count >= 5 ? 3 : 2;
    // The 20 % set here stands only for three bands; with four or more the tolerance lookup
    // replaces it.
    BandCode code{{colours.begin(), colours.end()}, {}, percent(20), false, std::nullopt, false};
    std::uint64_t significand = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        std::optional<int> digit = digitOf(colours[i]);
        // Asked only when the colour has no digit of its own. Only the copy in the result turns
        // grey; the caller's colours stay as they were.
        if (!digit && colours[i] == Colour::Silver) {
            digit = 8;
            code.colours[i] = Colour::Grey;
            code.silverAsGrey = true;
        }
        if (!digit)
            return failure(bandName(i, colours[i]) + " no puede ser una cifra.");
        // Yellow, violet, red: 4, then 47, and the multiplier 2 gives 47 x 10^2 = 4700 ohms.
        significand = 10 * significand + static_cast<std::uint64_t>(*digit);
    }
    const auto multiplier = multiplierOf(colours[digits]);
    if (!multiplier)
        return failure(bandName(digits, colours[digits]) + " no es un multiplicador.");
    code.ohms = normalised({significand, *multiplier});

    if (count > 3) {
        const auto tolerance = toleranceOf(colours[digits + 1]);
        if (!tolerance)
            return failure(bandName(digits + 1, colours[digits + 1]) + " no es una tolerancia.");
        code.tolerance = *tolerance;
        // A fourth colour of None passes as 20 %, yet is not counted as a band.
        code.toleranceBand = colours[digits + 1] != Colour::None;
    }
    if (count == 6) {
        code.temperatureCoefficient = temperatureCoefficientOf(colours[5]);
        if (!code.temperatureCoefficient)
            return failure(bandName(5, colours[5]) + " no es un coeficiente de temperatura.");
    }
    return {code, {}};
}

} // namespace cromohm
