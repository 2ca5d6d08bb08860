#pragma once

#include <cstdint>

namespace cromohm {

// A colour laid out as $00BBGGRR: red in the low byte.
using TColor = std::uint32_t;

constexpr TColor rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TColor{red} | TColor{green} << 8 | TColor{blue} << 16;
}

constexpr TColor redOf(TColor color) { return color & 0xFF; }
constexpr TColor greenOf(TColor color) { return color >> 8 & 0xFF; }
constexpr TColor blueOf(TColor color) { return color >> 16 & 0xFF; }

constexpr TColor clBlack = rgb(0, 0, 0);
constexpr TColor clMaroon = rgb(128, 0, 0);
constexpr TColor clRed = rgb(255, 0, 0);
constexpr TColor clYellow = rgb(255, 255, 0);
constexpr TColor clLime = rgb(0, 255, 0);
constexpr TColor clNavy = rgb(0, 0, 128);
constexpr TColor clPurple = rgb(128, 0, 128);
constexpr TColor clSilver = rgb(192, 192, 192);
constexpr TColor clWhite = rgb(255, 255, 255);

// The two band colours without a name of their own.
constexpr TColor orange = 0x0080FF;
constexpr TColor gold = 0x35C9E7;

} // namespace cromohm
