/*
 * Plays the overtaking animation once the screen transition is over, and shows the share and
 * forward buttons only when it has ended. The animation arrives already built at its own size, so
 * whoever adds this content must size it to match.
 */
#include "game/screens/tournament/FriendJostledContent.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

FriendJostledContent::FriendJostledContent(Ptr<FriendJostledMC> mc, const Ref<Player>& friendPlayer,
                                           Share::Overtaking kind)
    : ui::Group(ui::AnchorLayout{})
    , mc_(std::move(mc))
    , friend_(friendPlayer)
    , kind_(kind)
{
}

void FriendJostledContent::initialize()
{
    setClipContent(false);
    addChild(mc_);
    bottomGroup_ = addAnchored(
        ControlFactory::getHGroup(
            {Share::getShareFriendJostledButton(friend_, kind_),
             ControlFactory::getButton({}, ButtonsTheme::FORWARD,
                                       [this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); })},
            {.gap = dp(GAP), .horizontalAlign = Align::Center, .verticalAlign = Align::Middle}, Clip::Off),
        {.bottom = dp(PADDING), .horizontalCenter = 0});
    // Hidden until jostle() reports its end, so that the player cannot share or move on while the
    // animation runs.
    bottomGroup_->setVisible(false);
    after(Screens::transitionDuration(), [this] { mc_->jostle([this] { bottomGroup_->setVisible(true); }); });
}

} // namespace brivio
