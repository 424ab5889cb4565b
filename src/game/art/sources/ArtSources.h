#pragma once

#include "platform/vector/SymbolLibrary.h"

/// The drawings as they are written, and the font files that their texts use.
namespace brivio::art {

/// Embeds the seven font families and their fallback. Calling it again does nothing.
void registerFonts();

/// Every drawing read from its source, the fonts registered. Building a tree from it parses shapes and lays out
/// texts; the game uses the prepared form instead (`symbols`).
[[nodiscard]] const vec::SymbolLibrary& sourceSymbols();

} // namespace brivio::art
