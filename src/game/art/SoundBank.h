#pragma once

#include "platform/runtime/Audio.h"

#include <QStringList>

/// The sounds that are compiled into the game, as sounds/sounds.score describes them.
namespace brivio::art {

[[nodiscard]] QStringList soundNames();

/// Synthesised on first use. Throws for an unknown name.
[[nodiscard]] std::shared_ptr<const runtime::Sound> sound(const QString& name);

} // namespace brivio::art
