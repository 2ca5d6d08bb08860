/*
 * Keeps the drop-down lists as constant tables in which an entry's index is its list position.
 * lookUp goes from a position to its entry and positionOf from a value back to its position, both
 * by way of bandTable. Reordering a table therefore changes every position that callers hold.
 */
#include "band_tables.h"

#include <array>
#include <cstddef>

namespace cromohm {
namespace {

constexpr std::array<BandEntry, 10> digitBand{{
    {"Amarillo", clYellow, 4},
    {"Azul", clNavy, 6},
    {"Blanco", clWhite, 9},
    {"Marrón", clMaroon, 1},
    {"Naranja", orange, 3},
    {"Negro", clBlack, 0},
    {"Plateado", clSilver, 8}, // no grey entry: silver stands for 8
    {"Rojo", clRed, 2},
    {"Verde", clLime, 5},
    {"Violeta", clPurple, 7},
}};

// The exponents run from -2 to 6 without a gap; the limits in colour_search.cpp must match them.
constexpr std::array<BandEntry, 9> multiplierBand{{
    {"Amarillo", clYellow, 4},
    {"Azul", clNavy, 6},
    {"Dorado", gold, -1},
    {"Marrón", clMaroon, 1},
    {"Naranja", orange, 3},
    {"Negro", clBlack, 0},
    {"Plateado", clSilver, -2},
    {"Rojo", clRed, 2},
    {"Verde", clLime, 5},
}};

constexpr std::array<BandEntry, 5> toleranceBand{{
    {"Dorado", gold, 5},
    {"Marrón", clMaroon, 1},
    {"Plateado", clSilver, 10},
    {"Rojo", clRed, 2},
    {"Sin franja", std::nullopt, 20, false},
}};

} // namespace

std::span<const BandEntry> bandTable(Band band)
{
    switch (band) {
    case Band::First:
    case Band::Second:
        return digitBand;
    case Band::Multiplier:
        return multiplierBand;
    case Band::Tolerance:
        return toleranceBand;
    }
    // Reached only by a number that is no Band; lookUp then finds nothing and positionOf gives -1.
    return {};
}

std::optional<BandEntry> lookUp(Band band, int position)
{
    const auto table = bandTable(band);
    if (position < 0 || static_cast<std::size_t>(position) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

int positionOf(Band band, int value)
{
    const auto table = bandTable(band);
    for (std::size_t i = 0; i < table.size(); ++i) {
        // No value occurs twice in a table, so the first match is the only one. Among the
        // multipliers the value -1 (gold) gives position 2; only a returned -1 means "not found".
        if (table[i].value == value)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace cromohm
