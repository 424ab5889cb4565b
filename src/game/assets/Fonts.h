/*
 * Names the font families as constant C strings, so that code asking for a font uses one spelling
 * of each name.
 */
#pragma once

namespace brivio {

/// The embedded font families.
struct Fonts {
    static constexpr auto LATO = "Lato";
    static constexpr auto LATO_BOLD = "LatoBold";
    static constexpr auto LATO_BLACK = "LatoBlack";
    static constexpr auto LATO_BLACK_ITALIC = "LatoBlackItalic";
    static constexpr auto GROBOLDOV = "Groboldov";
    static constexpr auto GILL = "Gill";
    static constexpr auto HELVETICA = "Helvetica";
};

} // namespace brivio
