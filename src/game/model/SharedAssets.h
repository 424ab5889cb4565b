#pragma once

#include "game/model/Types.h"

namespace brivio {

// The backend names pictures by their art symbols. Each getAssetClass gives the symbol's name, or nothing when the
// game has no such art.

struct ThemeSharedAssets {
    static const QStringList CLASSNAMES;

    [[nodiscard]] static OptionalText getAssetClass(const QString& name);
};

struct ShopSharedAssets {
    static const QStringList CLASSNAMES;

    [[nodiscard]] static OptionalText getAssetClass(const QString& name);
};

struct AchievementsSharedAssets {
    static const QStringList PICTO_CLASSNAMES;
    static const QStringList BG_CLASSNAMES;

    [[nodiscard]] static OptionalText getAssetClass(const QString& name, bool big = false);
    /// The colour of a level background as 0xRRGGBB; 0 for any other name.
    [[nodiscard]] static int getColor(const QString& background);
};

} // namespace brivio
