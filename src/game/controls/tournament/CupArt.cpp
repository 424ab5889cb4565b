/*
 * Clamps a cup's number to the colour table once, on construction, so that later lookups stay in
 * range: 5 becomes 2, -1 becomes 0.
 */
#include "game/controls/tournament/CupArt.h"

#include <algorithm>
#include <array>

namespace brivio {

namespace {

constexpr std::array<QRgb, 3> TITLE_COLORS{0xA9451D, 0x424344, 0xF67200};

} // namespace

CupArt::CupArt(int cup)
    : cup_(std::clamp<int>(cup, 0, TITLE_COLORS.size() - 1))
{
}

QRgb CupArt::titleColor() const
{
    return TITLE_COLORS.at(cup_);
}

} // namespace brivio
