/*
 * Lays the achievement's animation over the whole stage with a row of two buttons at the bottom,
 * and runs them in sequence: the screen's transition, the animation, then the buttons.
 */
#include "game/screens/achievement/AchievementCompletedScreenContent.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/social/Share.h"
#include "game/screens/Screens.h"
#include "platform/display/Stage.h"

namespace brivio {

AchievementCompletedScreenContent::AchievementCompletedScreenContent(Ref<Achievement> achievement,
                                                                     std::function<void()> onContinue)
    : achievement_(std::move(achievement))
    , onContinue_(std::move(onContinue))
{
}

void AchievementCompletedScreenContent::initialize()
{
    setLayout(ui::AnchorLayout{});
    setClipContent(false);
    const QSizeF stage = display::stage().size();
    mc_ = add<AchievementCompletedMC>(stage.width(), stage.height(), *achievement_);
    shareBtn_ = Share::getShareAchievementButton(achievement_);
    continueBtn_ = ControlFactory::getButton({}, ButtonsTheme::FORWARD, onContinue_);
    bottomGroup_ =
        addAnchored(ControlFactory::getHGroup(
                        {shareBtn_, continueBtn_},
                        {.gap = dp(GAP), .horizontalAlign = Align::Center, .verticalAlign = Align::Middle}, Clip::Off),
                    {.bottom = dp(PADDING), .horizontalCenter = 0});
    // Hidden from the start, so the player can neither share nor continue before the animation has
    // ended.
    bottomGroup_->setVisible(false);
    // The delay equals the transition's length, so the animation does not play while the screen is
    // still sliding. Its end callback is the only place that shows the buttons.
    after(Screens::transitionDuration(), [this] { mc_->play([this] { bottomGroup_->setVisible(true); }); });
}

} // namespace brivio
