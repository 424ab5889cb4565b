#pragma once

#include "game/art/sources/ArtSources.h"

/// The drawings and fonts that are compiled into the game.
namespace brivio::art {

/// Every drawing, by symbol name, in the form prepared when the game was built: trees are made without parsing and
/// their texts are outlines already. The fonts are registered, but none is read, on first use.
[[nodiscard]] const vec::SymbolLibrary& symbols();

} // namespace brivio::art
