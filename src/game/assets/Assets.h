#pragma once

#include "game/assets/AssetsManager.h"

#include <array>
#include <span>

namespace brivio {

/// The art groups, in the order in which they are drawn at start-up. The last holds the art of the game's current look
/// that lies beyond the game's own art lists, so that those lists stay as the game defines them.
enum class ArtGroup { App, Secondary, PlayScreen, Results, Look };
inline constexpr std::array ART_GROUPS{ArtGroup::App, ArtGroup::Secondary, ArtGroup::PlayScreen, ArtGroup::Results,
                                       ArtGroup::Look};

/// Starts drawing the groups' symbols on other threads, together, for the initAssets() calls that follow with the same
/// scale. Leaves out a group that is drawing or drawn already.
void drawAssetsAhead(std::span<const ArtGroup> groups, double scale);
/// Draws a group's symbols at the device's scale, or takes what was drawn ahead. Throws the second time.
void initAssets(ArtGroup group, double scale, std::function<void()> onComplete);
/// Throws before initAssets().
[[nodiscard]] const AssetsManager& assetsOf(ArtGroup group);
[[nodiscard]] AssetList listAssets(ArtGroup group);

/// An art group: `AppAssets::getFixed("CoinsSymbol")`. Every call gives a new image. AssetLists.cpp tells which group
/// holds which symbol, and as which kind.
template<ArtGroup group>
class Assets {
public:
    static void init(double scale, std::function<void()> onComplete)
    {
        initAssets(group, scale, std::move(onComplete));
    }

    [[nodiscard]] static display::Ptr<display::Image> getFixed(const QString& symbol, bool withFilterMargins = true)
    {
        return assetsOf(group).getFixed(symbol, withFilterMargins);
    }

    [[nodiscard]] static display::Ptr<display::Scale3Image> getScale3(const QString& symbol,
                                                                      bool withFilterMargins = true)
    {
        return assetsOf(group).getScale3(symbol, withFilterMargins);
    }

    [[nodiscard]] static display::Ptr<display::Scale9Image> getScale9(const QString& symbol,
                                                                      bool withFilterMargins = true)
    {
        return assetsOf(group).getScale9(symbol, withFilterMargins);
    }

    [[nodiscard]] static display::Ptr<display::FrameClip> getClip(const QString& symbol)
    {
        return assetsOf(group).getClip(symbol);
    }
};

using AppAssets = Assets<ArtGroup::App>;
using SecondaryAssets = Assets<ArtGroup::Secondary>;
using PlayScreenAssets = Assets<ArtGroup::PlayScreen>;
using ResultsAssets = Assets<ArtGroup::Results>;
using LookAssets = Assets<ArtGroup::Look>;

} // namespace brivio
