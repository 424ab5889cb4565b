#pragma once

#include "platform/vector/SymbolLibrary.h"

/// The drawings and fonts that are compiled into the game.
namespace brivio::art {

/// Embeds the seven font families and their fallback. Calling it again does nothing.
void registerFonts();

/// Every drawing, by symbol name. The sources are read, and the fonts registered, on first use.
[[nodiscard]] const vec::SymbolLibrary& symbols();

} // namespace brivio::art
