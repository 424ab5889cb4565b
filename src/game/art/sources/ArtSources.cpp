/*
 * Registers the embedded font files under the family names that the drawings use, and reads the
 * drawings from their resource folder once, on first request.
 */
#include "game/art/sources/ArtSources.h"

#include "platform/vector/Fonts.h"

namespace brivio::art {

namespace {

struct EmbeddedFont {
    const char* family;
    const char* file;
};

// The family is the name to look up and need not match the file: "Groboldov" loads a Dosis font.
constexpr EmbeddedFont FONTS[] = {
    {"Lato", ":/fonts/Lato-Regular.ttf"},
    {"LatoBold", ":/fonts/Lato-Bold.ttf"},
    {"LatoBlack", ":/fonts/Lato-Black.ttf"},
    {"LatoBlackItalic", ":/fonts/Lato-BlackItalic.ttf"},
    {"Groboldov", ":/fonts/Dosis-ExtraBold.otf"},
    {"Gill", ":/fonts/Cabin-Regular.otf"},
    {"Helvetica", ":/fonts/LiberationSans-Regular.ttf"},
};

vec::SymbolLibrary loadSymbols()
{
    registerFonts();
    vec::SymbolLibrary library;
    library.addFolder(":/art");
    return library;
}

} // namespace

void registerFonts()
{
    // The first family stands for the whole set, since they are added together.
    if (vec::fonts::isEmbedded(FONTS[0].family))
        return;
    for (const EmbeddedFont& font : FONTS)
        vec::fonts::add(font.family, font.file);
    vec::fonts::addFallback(":/fonts/DejaVuSans.ttf");
}

const vec::SymbolLibrary& sourceSymbols()
{
    static const vec::SymbolLibrary library = loadSymbols();
    return library;
}

} // namespace brivio::art
