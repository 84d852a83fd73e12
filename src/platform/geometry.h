// Places, sizes, colours and fonts. Lengths are in twips: 1440 to the inch.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

struct Point {
    int x = 0, y = 0;
};

struct Size {
    int width = 0, height = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

using Color = std::uint32_t;  // 0x00BBGGRR, as Windows has it.

constexpr Color Rgb(unsigned red, unsigned green, unsigned blue) {
    return red | green << 8 | blue << 16;
}

inline constexpr Color kLightGrey = Rgb(192, 192, 192);

struct Font {
    std::wstring name = L"MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    auto operator<=>(const Font&) const = default;
};

}  // namespace vantrel
