/*
 * Resolves the game and the turn that a results screen is about from one record, and gives
 * subclasses an optional top band. The band is built on first need by whichever add method runs
 * first, so either of its controls can be asked for alone. Adding and showing are separate steps,
 * which lets a subclass lay everything out early and reveal it after its animation.
 */
#include "game/screens/results/ResultsScreenContent.h"

#include "game/assets/Sounds.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/controls/results/EloRatingDiffDisplayer.h"
#include "game/controls/social/Share.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/model/Game.h"
#include "game/model/Turn.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/display/Stage.h"

namespace brivio {

ResultsScreenContent::ResultsScreenContent(const Ref<Entity>& record)
    : ui::Group(ui::AnchorLayout{})
{
    // The turn is looked up for GameData::player, so it depends on who is signed in when the
    // content is built.
    if (auto game = std::dynamic_pointer_cast<Game>(record)) {
        game_ = std::move(game);
        turn_ = game_->getTurn(GameData::player);
    } else if (auto turn = std::dynamic_pointer_cast<Turn>(record)) {
        turn_ = std::move(turn);
        game_ = turn_->getGame();
    } else {
        // A null record fails both casts and ends here too, hence the test before toString().
        throw AppError(runtime::format("ResultsScreenContent needs a Game or a Turn ! {0} was supplied instead.",
                                       record ? record->toString() : QString("null")));
    }
}

void ResultsScreenContent::initialize()
{
    setClipContent(false);
}

void ResultsScreenContent::startAnimationsAfterTransition()
{
    after(Screens::transitionDuration(), &ResultsScreenContent::startAnimations);
}

void ResultsScreenContent::addTopGroup()
{
    topGroup = addAnchored(make<ui::Group>(ui::AnchorLayout{}),
                           {.top = dp(TOP_GROUP_MARGIN), .right = dp(TOP_GROUP_MARGIN), .left = dp(TOP_GROUP_MARGIN)});
    topGroup->setHeight(dp(TOP_GROUP_HEIGHT));
    topGroup->setClipContent(false);
}

void ResultsScreenContent::addCoinsAssetIncrementer(int startValue, int endValue)
{
    if (!topGroup)
        addTopGroup();
    coinsAssetIncrementer = topGroup->addAnchored(make<CoinsAssetIncrementer>(startValue, endValue, CoinsIncrementSnd),
                                                  {.left = 0, .verticalCenter = 0});
    coinsAssetIncrementer->setVisible(false);
}

void ResultsScreenContent::showCoinsAssetIncrementer(std::function<void()> onComplete)
{
    // Needs addCoinsAssetIncrementer() to have run, since the pointer is used unchecked.
    coinsAssetIncrementer->setVisible(true);
    coinsAssetIncrementer->start(std::move(onComplete));
}

void ResultsScreenContent::addEloRatingDiffDisplayer(int diff)
{
    // Returning before the band check means that a zero difference does not leave an empty band
    // behind.
    if (diff == 0)
        return;
    if (!topGroup)
        addTopGroup();
    eloRatingDiffDisplayer =
        topGroup->addAnchored(make<EloRatingDiffDisplayer>(diff), {.right = 0, .verticalCenter = 0});
}

void ResultsScreenContent::showEloRatingDiffDisplayer()
{
    // Null when the difference was 0 or no displayer was asked for, so callers need no test of
    // their own.
    if (eloRatingDiffDisplayer)
        eloRatingDiffDisplayer->show();
}

void ResultsScreenContent::closeShareCalloutAndGoToNextScreen()
{
    Share::closeShareResultScreenCallout();
    ScreenManager::moveFrom(*this, ScreenManager::Step::Forward);
}

} // namespace brivio
