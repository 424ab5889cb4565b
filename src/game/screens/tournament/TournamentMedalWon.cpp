/*
 * Plays the medal animation at full stage size after the screen transition, then reveals a button
 * to share the medal and one to move forward. The medal index from the constructor goes to both
 * the animation and the share button, so the two agree.
 */
#include "game/screens/tournament/TournamentMedalWon.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/results/MedalResultsMC.h"
#include "game/controls/social/Share.h"
#include "game/model/TournamentGame.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/display/Stage.h"

namespace brivio {

TournamentMedalWon::TournamentMedalWon(const Ref<TournamentGame>& tournament, int medalIndex, int medals)
    : ResultsScreenContent(tournament)
    , medalIndex_(medalIndex)
    , medals_(medals)
{
}

void TournamentMedalWon::initialize()
{
    ResultsScreenContent::initialize();
    const QSizeF stage = display::stage().size();
    mc_ = add<MedalResultsMC>(stage.width(), stage.height(), medalIndex_, medals_);
    bottomGroup_ = addAnchored(
        ControlFactory::getHGroup(
            {Share::getShareMedalButton(medalIndex_),
             ControlFactory::getButton({}, ButtonsTheme::FORWARD,
                                       [this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); })},
            {.gap = dp(GAP), .horizontalAlign = Align::Center, .verticalAlign = Align::Middle}, Clip::Off),
        {.bottom = dp(PADDING), .horizontalCenter = 0});
    bottomGroup_->setVisible(false);
    // The wait lets the transition finish first. The callback that play() runs at its end is the
    // one place that makes the buttons visible.
    after(Screens::transitionDuration(), [this] { mc_->play([this] { bottomGroup_->setVisible(true); }); });
}

} // namespace brivio
