#include "game/controls/playscreen/PlayLayout.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/playscreen/GameDisplay.h"
#include "game/controls/rcg/RCGBar.h"
#include "platform/ui/Group.h"

namespace brivio {

namespace {

constexpr double PADDING = GameDisplay::PADDING;

ui::ControlPtr bandAround(const ui::ControlPtr& control, Align horizontalAlign)
{
    const auto band = make<ui::Group>(
        ui::VerticalLayout{.padding = dp(PADDING), .horizontalAlign = horizontalAlign, .verticalAlign = Align::Middle},
        ui::Objects{control});
    band->setClipContent(false);
    return band;
}

} // namespace

PlayLayout::PlayLayout(ui::Control& screen, Parts parts, ui::ControlPtr header)
    : parts_(std::move(parts))
    , header_(std::move(header))
    , raceBarBand_(bandAround(parts_.raceBar, Align::Justify))
{
    screen.addAnchored(parts_.questions, {.top = 0, .left = dp(PADDING), .topAnchor = header_});
    screen.addAnchored(bandAround(parts_.joker, Align::Center),
                       {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = parts_.questions});
    screen.addAnchored(raceBarBand_,
                       {.top = 0,
                        .right = 0,
                        .bottom = std::max(0.0, parts_.raceBar->popUpReach()),
                        .left = 0,
                        .topAnchor = header_,
                        .bottomAnchor = parts_.questions});
}

/// The questions stand in the middle, unless the race bar above them lacks room for its rank badges to swoop down in
/// without covering the question. They then rise no higher than the jostle button below allows while it keeps its
/// margins, so that it never sits on the bottom edge; the race bar makes do with what is left.
void PlayLayout::placeQuestions(double height)
{
    const double room = height - (header_ ? ui::footprint(*header_).height() : 0);
    const double questions = ui::footprint(*parts_.questions).height();
    const double centred = (room - questions) / 2;
    const RCGBar& raceBar = *parts_.raceBar;
    const double raceBarNeeds = 2 * dp(PADDING) + raceBar.naturalHeight() + std::max(0.0, raceBar.popUpReach());
    const double lowest = room - questions - 2 * dp(PADDING) - ui::footprint(*parts_.joker).height();
    const double top = std::max(centred, std::min(raceBarNeeds, lowest));
    parts_.questions->setAnchors({.top = top, .left = dp(PADDING), .topAnchor = header_});
}

ui::ObjectPtr popUpOverlayFactory()
{
    return PlayScreenAssets::getScale9("PlayPopUpOverlay");
}

} // namespace brivio
