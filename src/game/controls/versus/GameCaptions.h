#pragma once

#include "game/model/Types.h"

#include <QRgb>

namespace brivio {

struct ColoredText {
    QString text;
    QRgb color = 0;
};

/// What the headers and the shared pictures say about a game.
class GameCaptions {
public:
    /// The theme in its category's colour, or in slate when the category is not stored.
    [[nodiscard]] static ColoredText titleOf(const TwoPlayersGame& game);
    [[nodiscard]] static ColoredText titleOf(const TournamentGame& game);
    /// Empty for the only round of a championship, unless it has one of its own.
    [[nodiscard]] static ColoredText subtitleOf(const TournamentGame& game);
    /// The seconds of a player's turn. None while it runs, nor for a second turn that the first one cut short.
    [[nodiscard]] static std::optional<double> timeOf(const TwoPlayersGame& game, const Ref<Player>& player);
};

} // namespace brivio
