/*
 * Runs the end of a game as a chain of completion callbacks: the clip plays, the coins count up if
 * there is a band, then the way out appears. The concrete results differ only in the clip they set
 * and the options they pass. Each sets its clip in its constructor, because initialize() adds that
 * clip to the content and startAnimations() plays it.
 */
#include "game/screens/results/TwoPlayersGameResults.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/results/CoinsAssetIncrementer.h"
#include "game/controls/results/LostResultsMC.h"
#include "game/controls/results/WonResultsMC.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

// Replaces the default offset of 40 for the two results that have no top band.
constexpr double EXPIRED_OK_BOTTOM = 15;

QSizeF stageSize()
{
    return display::stage().size();
}

} // namespace

TwoPlayersGameResults::TwoPlayersGameResults(const Ref<TwoPlayersGame>& game, const Options& options)
    : ResultsScreenContent(game)
    , options_(options)
{
}

void TwoPlayersGameResults::initialize()
{
    ResultsScreenContent::initialize();
    addChild(animation_);
    okButton_ =
        addAnchored(ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM,
                                              [this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); }),
                    {.bottom = dp(options_.okBottom), .horizontalCenter = 0});
    // Hidden until showButton(), so the player cannot leave by it while the clip or the count is
    // running.
    okButton_->setVisible(false);
    // Without the band coinsAssetIncrementer stays null, which is how onAnimationComplete() knows
    // to go straight to the button.
    if (options_.withTopBand) {
        addTopGroup();
        addCountUp();
        addEloRatingDiffDisplayer(options_.eloRatingDiff);
    }
    startAnimationsAfterTransition();
}

/// The count shows the game's coins going onto the balance, whether the credit was made before this content or
/// comes right after it.
void TwoPlayersGameResults::addCountUp()
{
    const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game());
    const int earned = GameData::getPlayerEarnedCoinsForGame(GameData::player, duel);
    const int balance = GameData::requirePlayer().coins;
    // With a balance of 500 and 20 earned, results already seen count from 480 to 500, since the
    // balance is taken to include the 20. Otherwise the count runs from 500 to 520.
    if (duel->hasSeenResults(GameData::player))
        addCoinsAssetIncrementer(balance - earned, balance);
    else
        addCoinsAssetIncrementer(balance, balance + earned);
}

void TwoPlayersGameResults::startAnimations()
{
    // The stored function reaches the clip through a raw pointer, so animation_ must go on holding
    // it.
    playAnimation_(bind(&TwoPlayersGameResults::onAnimationComplete));
}

void TwoPlayersGameResults::onAnimationComplete()
{
    if (coinsAssetIncrementer)
        showCoinsAssetIncrementer(bind(&TwoPlayersGameResults::showButton));
    else
        showButton();
}

void TwoPlayersGameResults::showButton()
{
    okButton_->setVisible(true);
    // Does nothing when no displayer was added.
    showEloRatingDiffDisplayer();
}

WonGameResults::WonGameResults(const Ref<TwoPlayersGame>& game, int eloRatingDiff)
    : TwoPlayersGameResults(game, {.eloRatingDiff = eloRatingDiff})
{
    setAnimation(make<WonResultsMC>(stageSize().width(), stageSize().height()));
}

LostGameResults::LostGameResults(const Ref<TwoPlayersGame>& game, bool isDraw, int eloRatingDiff)
    : TwoPlayersGameResults(game, {.eloRatingDiff = eloRatingDiff})
{
    setAnimation(make<LostResultsMC>(stageSize().width(), stageSize().height(), isDraw));
}

ChallengeExpiredResults::ChallengeExpiredResults(const Ref<ChallengeGame>& challenge)
    : TwoPlayersGameResults(challenge, {.withTopBand = false, .okBottom = EXPIRED_OK_BOTTOM})
{
    // The last argument is isDraw, so an expired challenge uses the clip's lost variant.
    setAnimation(make<LostResultsMC>(stageSize().width(), stageSize().height(), false));
}

ChallengeNotPublishedResults::ChallengeNotPublishedResults(const Ref<ChallengeGame>& challenge)
    : TwoPlayersGameResults(challenge, {.withTopBand = false, .okBottom = EXPIRED_OK_BOTTOM})
{
    setAnimation(make<LostResultsMC>(stageSize().width(), stageSize().height(), false));
}

} // namespace brivio
