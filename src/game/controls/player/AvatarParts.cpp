/*
 * Builds one table of art for each avatar layer and hands out images from them. init() expands the
 * compact runs into tables in which an index leads straight to its texture and offset; get() reads
 * them to make a placed image, and randomLook() draws indices from their sizes. The static methods
 * share these tables and the empty part, so init() has to run first: until then tables.at() throws
 * std::out_of_range.
 */
#include "game/controls/player/AvatarParts.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "platform/runtime/Random.h"

#include <span>

namespace brivio {

namespace {

/// The indices `first` to `last`, whose art has its corner at one place on the design avatar. An index that is in no
/// run is the empty part.
struct Run {
    // Both ends belong to the run, so 15 to 18 covers four indices.
    int first;
    int last;
    // In design pixels on an avatar of 100, before any scaling.
    double x;
    double y;
};

// clang-format off
constexpr Run BG_HAIRS[]{
    { 1,  5,   7.6, 13.1}, { 6,  6,  -3.5, -0.9}, {15, 18,   8.1,  0.1}, {27, 29,  -4.1,  0.8},
    {30, 30,    -4,  0.8}, {43, 45,   7.5,  8.9}, {46, 46,   7.6,  8.9}, {63, 66,  -7.5, 45.7},
    {92, 92,  -2.3,  0.8},
};

// Starts at 0 and leaves no gap, so no index gives an empty face. The same holds for EYES.
constexpr Run FACES[]{
    { 0,  0,   6.3, 21.3}, { 1,  3,   6.2, 21.3},
};

// Index 0 is in no run, which makes it the choice of no mouth. ACCESSORIES does the same.
constexpr Run MOUTHS[]{
    { 1,  1,  33.4,   70}, { 2,  2,  30.2, 71.5}, { 3,  3,  22.1, 66.5}, { 4,  4,  32.6, 70.7},
    { 5,  5,  38.6, 72.7}, { 6,  6,  38.3, 67.5}, { 7,  7,    30, 71.5}, { 8,  8,  30.1,   70},
    { 9,  9,  28.9, 73.5}, {10, 10,  36.3, 64.7}, {11, 11,  30.3, 71.4}, {12, 12,  29.7,   66},
    {13, 13,  34.7, 78.8}, {14, 14,    35, 76.9}, {15, 15,  34.5, 72.5}, {16, 19,    14, 48.1},
    {20, 20,  32.2, 68.5}, {21, 22,  31.9, 68.1}, {23, 23,  32.2, 68.5}, {24, 27,  26.4, 69.8},
    {28, 29,   6.9, 49.5}, {30, 30,   6.5, 49.2}, {31, 31,   6.9, 49.5},
};

constexpr Run EYES[]{
    { 0,  0,  26.4, 31.1}, { 1,  1,  25.2, 49.5}, { 2,  2,  23.8, 35.9}, { 3,  3,  23.4, 25.8},
    { 4,  4,  25.1,   34}, { 5,  5,  22.9,   44}, { 6,  6,  22.9, 29.1}, { 7,  7,  18.3, 37.8},
    { 8,  8,  20.1, 39.5}, { 9,  9,  15.4, 39.4}, {10, 10,  17.6, 48.5}, {11, 11,  14.9, 44.5},
    {12, 12,  17.9, 32.6}, {13, 13,  24.9, 29.9}, {14, 14,  23.8, 28.4}, {15, 15,  22.1, 35.1},
    {16, 16,  24.3, 35.9}, {17, 17,  23.9, 25.4}, {18, 18,  21.8, 24.6}, {19, 19,  20.1, 41.6},
    {20, 20,  15.2, 32.4}, {21, 21,  15.2, 36.3}, {22, 22,  13.1, 29.9}, {23, 23,  17.8,   40},
    {24, 24,  13.9,   33},
};

// Ends at 92 as BG_HAIRS does, because one hair number indexes both tables. Index 7 has a run here
// but none there, so that hair has no back layer.
constexpr Run HAIRS[]{
    { 1,  5,   6.9,  1.4}, { 6,  6,  15.9, 12.8}, { 7, 10,   7.2,  0.2}, {11, 14,   0.6,    0},
    {15, 18,  15.2, 16.8}, {19, 22,   7.3,  6.1}, {23, 26,  -0.5,    4}, {27, 30,  15.9,  9.8},
    {31, 34,  11.6,  5.7}, {35, 38,   6.8,    0}, {39, 42,   5.7,  5.7}, {43, 46,     5,  3.1},
    {47, 50,  13.7,    0}, {51, 54,   3.8,  4.5}, {55, 58,   8.2,  9.5}, {59, 62,  10.3,    8},
    {63, 66, -10.3, 12.3}, {67, 70,  -4.6,    0}, {71, 74,   8.2, 11.3}, {75, 78,   2.6,  3.9},
    {79, 82, -10.6,  9.5}, {83, 86,  10.6,  0.1}, {87, 90,   3.3,  8.1}, {91, 91,  16.2, 21.1},
    {92, 92,  15.3, 19.3},
};

constexpr Run ACCESSORIES[]{
    { 1,  1,   6.2,    6}, { 2,  2,  10.6,   15}, { 3,  3,  12.1,    0}, { 4,  4,  19.8, 32.3},
    { 5,  5,     5,    0}, { 6,  6,  14.5, 14.9}, { 7,  7,  10.8,    0}, { 8,  8,  12.4,    2},
    { 9,  9,   7.5, 71.5}, {10, 10,   5.8, 67.8}, {11, 11,  20.4, 45.2}, {12, 12,   7.8, 43.9},
    {13, 13,   6.3, 44.4}, {14, 14,  12.8, 44.6}, {15, 15,  13.8, 41.4}, {16, 16,   5.9,    0},
    {17, 17,  14.7,    3}, {18, 18,  12.7,  1.9}, {19, 19,  10.7,    0}, {20, 20,  10.5,    0},
    {21, 21,  12.1,    0}, {22, 22, -12.3,    0}, {23, 23,  -4.5,    0},
};
// clang-format on

int hairNumber(int index)
{
    // No symbol number 27 is ever asked for: index 26 gives 26, index 27 gives 28 and index 92
    // gives 93.
    constexpr int SKIPPED_NUMBER = 27;
    return index < SKIPPED_NUMBER ? index : index + 1;
}

int faceNumber(int index)
{
    // Index 0 takes symbol 4, and index 3 takes symbol 2. at() throws beyond 3, so a longer FACES
    // needs more entries here too.
    return std::array{4, 3, 1, 2}.at(index);
}

// A symbol's name is the prefix followed by the number made from the index. By default that is the
// index itself: mouth 5 is AvatarMouth5, while eyes 5 is AvatarEyes6.
struct Layer {
    const char* symbolPrefix;
    std::span<const Run> runs;
    int (*symbolNumber)(int index) = [](int index) { return index; };
};

/// By type.
const std::array<Layer, 6> layers{{
    {"AvatarBgHair", BG_HAIRS, hairNumber},
    {"AvatarFace", FACES, faceNumber},
    {"AvatarMouth", MOUTHS},
    {"AvatarEyes", EYES, [](int index) { return index + 1; }},
    {"AvatarHair", HAIRS, hairNumber},
    {"AvatarAccessory", ACCESSORIES},
}};

struct AvatarPart {
    display::TexturePtr texture;
    QPointF offset;
};

using Table = std::vector<AvatarPart>;

// Indexed by AvatarParts::Type, so the entries of `layers` must keep the order of that enum.
std::vector<Table> tables;
AvatarPart emptyPart;

Table tableOf(const Layer& layer)
{
    // The last run must hold the highest index, since it alone sets the size: MOUTHS ends at 31,
    // which gives 32 entries. Those that no run fills stay copies of the empty part.
    Table table(layer.runs.back().last + 1, emptyPart);
    for (const Run& run : layer.runs) {
        for (int index = run.first; index <= run.last; ++index) {
            const QString symbol = layer.symbolPrefix + QString::number(layer.symbolNumber(index));
            table[index] = {AppAssets::getFixed(symbol)->texture(), {run.x, run.y}};
        }
    }
    return table;
}

} // namespace

void AvatarParts::init()
{
    // Has to precede the tables, which copy this texture into their gaps.
    emptyPart.texture = AppAssets::getFixed("AvatarPartEmpty")->texture();
    // Without this a second call would append six more tables, and lookups by type would still
    // find the old ones.
    tables.clear();
    std::ranges::transform(layers, std::back_inserter(tables), tableOf);
}

AvatarLook AvatarParts::randomLook()
{
    const auto any = [](Type type) { return runtime::Random::below(getNumberOfParts(type)); };
    // One draw serves both layers of hair, which works because their tables are equally long.
    return {any(TYPE_BG_HAIR), any(TYPE_FACE), any(TYPE_MOUTH), any(TYPE_EYES), any(TYPE_ACCESSORY)};
}

int AvatarParts::getNumberOfParts(Type type)
{
    return static_cast<int>(tables.at(type).size());
}

Ptr<display::Image> AvatarParts::get(Type type, int index, double scale)
{
    // Mouth 40 becomes 31, and -1 becomes 0.
    const AvatarPart& part = tables.at(type)[std::clamp(index, 0, getNumberOfParts(type) - 1)];
    auto image = make<display::Image>(part.texture);
    image->setScale(scale);
    // The offset shrinks with the art: at scale 0.5, an x of 6.2 becomes 3.1 design pixels, which
    // dp() converts.
    image->setPosition(part.offset * dp(scale));
    return image;
}

Ptr<display::Container> AvatarParts::getCompleteHair(int index, double scale)
{
    auto hair = make<display::Container>();
    hair->addChildren({get(TYPE_BG_HAIR, index, scale), get(TYPE_HAIR, index, scale)});
    return hair;
}

Ptr<display::Image> AvatarParts::getNobodyAvatar(double scale)
{
    auto image = AppAssets::getFixed("NobodyAvatarPicture");
    image->setScale(scale);
    return image;
}

bool AvatarParts::isEmpty(const display::Image& part)
{
    // Every gap shares the one empty texture, so comparing textures is enough.
    return part.texture() == emptyPart.texture;
}

} // namespace brivio
