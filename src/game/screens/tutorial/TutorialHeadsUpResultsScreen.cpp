#include "game/screens/tutorial/TutorialHeadsUpResultsScreen.h"

#include "game/backend/Config.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"

namespace brivio {

namespace {

constexpr auto COINS_FOR_WINNER = "HEADSUP_COINS_FOR_WINNER";
constexpr auto COINS_FOR_LOSER = "HEADSUP_COINS_FOR_LOSER";
/// Between the hint and the bottom of the screen, in design pixels.
constexpr double HINT_MARGIN = 40;

} // namespace

TutorialHeadsUpResultsContent::TutorialHeadsUpResultsContent(const Ref<HeadsUpGame>& game)
    : ResultsScreenContent(game)
{
}

void TutorialHeadsUpResultsContent::initialize()
{
    ResultsScreenContent::initialize();
    const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game());
    const int earned = duel->getEarnedCoins(GameData::player);
    const int coins = GameData::requirePlayer().coins;
    addCoinsAssetIncrementer(coins, coins + earned);
    // Credited at once: the count-up only shows it.
    Tutorial::earnCoins(earned);

    hint_ =
        addAnchored(ControlFactory::getTutorialHint(getLS("TUTO_HEADSUP_RESULT_HINT", Config::getInt(COINS_FOR_WINNER),
                                                          Config::getInt(COINS_FOR_LOSER)),
                                                    {}, {{getLS("STD_OK"), [] { ScreenManager::goToNextScreen(); }}}),
                    {.bottom = dp(HINT_MARGIN), .horizontalCenter = 0});
    hint_->setClosesOnButton(false);
    hint_->setVisible(false);
    startAnimationsAfterTransition();
}

void TutorialHeadsUpResultsContent::startAnimations()
{
    showCoinsAssetIncrementer(bind(&TutorialHeadsUpResultsContent::showHint));
}

void TutorialHeadsUpResultsContent::showHint()
{
    hint_->setVisible(true);
}

void TutorialHeadsUpResultsScreen::setContent()
{
    content = make<TutorialHeadsUpResultsContent>(std::dynamic_pointer_cast<HeadsUpGame>(game));
}

} // namespace brivio
