#pragma once

#include "platform/display/Types.h"
#include "platform/vector/Container.h"

#include <vector>

// The kinds of entry of an art group. Each says how one symbol becomes one texture. Lengths are design pixels, and
// slice lines are measured from the corner of the drawn art, filter margins included.

namespace brivio {

struct Asset {
    QString symbol;
    /// Baked into the texture.
    vec::Filters filters;
    /// Grows the drawn area by a pixel to the right and at the bottom.
    bool add1Px = false;
    /// Shows the frame labelled with the server cluster.
    bool isLocalized = false;

    /// A new vector object, ready to draw.
    [[nodiscard]] vec::ContainerPtr getInstance() const { return getInstance(makeSymbol()); }
    /// The symbol's own tree, on the cluster's frame when it is localized and has one. Safe on any thread.
    [[nodiscard]] vec::ContainerPtr makeSymbol() const;
    /// Makes a tree from `makeSymbol` ready to draw.
    [[nodiscard]] vec::ContainerPtr getInstance(vec::ContainerPtr instance) const;
};

struct FixedSizeAsset : Asset {
    [[nodiscard]] QString assetName() const { return "Fixed_" + symbol; }
};

struct Scale3Asset : Asset {
    int start = 0;
    int end = 0;
    display::Direction direction = display::Direction::Horizontal;

    [[nodiscard]] QString assetName() const { return "Scale3_" + symbol; }
};

struct Scale9Asset : Asset {
    // The positions of the four grid lines.
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;

    [[nodiscard]] QString assetName() const { return "Scale9_" + symbol; }
    [[nodiscard]] QRectF getGrid(double scale) const;
};

struct ClipAsset : Asset {
    double fps = 0;

    [[nodiscard]] QString assetName() const { return "Clip_" + symbol; }
};

/// One row of a table of still images: symbols that are all drawn the same way.
struct FixedSizeAssets {
    /// Names between blanks. "Digit{0..9}" stands for a run of numbers, rising or falling.
    const char* symbols;
    vec::Filters filters;
    bool add1Px = false;
    bool isLocalized = false;
};

[[nodiscard]] std::vector<FixedSizeAsset> expand(std::initializer_list<FixedSizeAssets> rows);

/// All that one art group holds.
struct AssetList {
    QString name;
    /// Keys the disk cache.
    QString version;
    std::vector<FixedSizeAsset> fixed;
    std::vector<Scale3Asset> scale3;
    std::vector<Scale9Asset> scale9;
    std::vector<ClipAsset> clips;
};

} // namespace brivio
