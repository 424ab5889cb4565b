#pragma once

#include "game/model/Types.h"

#include <QImage>

namespace brivio {

/// Draws the picture that goes with a shared result: the race frozen when the fastest turn ended, the theme or the
/// round, and each player with a time, the winners in a flare. It is drawn at its own size, whatever the device.
class ShareResultImageComposer {
public:
    /// For a finished two-player or tournament game.
    [[nodiscard]] static QImage getBitmapData(const Ref<Game>& game);

    /// A turn's time as the picture shows it, in seconds: none for a turn that another beat after it had started.
    [[nodiscard]] static std::optional<double> displayTime(const Ref<Turn>& turn, const Ref<Turn>& other);
};

} // namespace brivio
