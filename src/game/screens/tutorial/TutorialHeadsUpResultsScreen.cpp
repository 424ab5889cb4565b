/*
 * Shows the outcome of the tutorial's duel in one content and its replay on a race bar in another,
 * each wrapped by a screen whose setContent hands it the game. Both contents build their controls
 * in initialize and end it with startAnimationsAfterTransition, so the show itself begins in
 * startAnimations. The first then runs a chain of callbacks, from the won clip to the coin
 * count-up to the hint, whose button moves the flow forward. The second starts the bar and passes
 * its replay events to the versus header, until the replay completes or the content is disposed.
 */
#include "game/screens/tutorial/TutorialHeadsUpResultsScreen.h"

#include "game/backend/Config.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/results/WonResultsMC.h"
#include "game/controls/versus/TwoPlayersVersusGroup.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/ScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr auto COINS_FOR_WINNER = "HEADSUP_COINS_FOR_WINNER";
constexpr auto COINS_FOR_LOSER = "HEADSUP_COINS_FOR_LOSER";
constexpr auto REPLAY_SPEED = "TWO_PLAYERS_RCG_REPLAY_SPEED";
// Design pixels.
/// Between the hint or the button and the bottom of the screen.
constexpr double BOTTOM_MARGIN = 40;
constexpr double PADDING = 15;

} // namespace

TutorialHeadsUpResultsContent::TutorialHeadsUpResultsContent(const Ref<HeadsUpGame>& game)
    : ResultsScreenContent(game)
{
}

void TutorialHeadsUpResultsContent::initialize()
{
    ResultsScreenContent::initialize();
    clip_ = addChild(make<WonResultsMC>(display::stage().width(), display::stage().height()));
    const auto duel = std::dynamic_pointer_cast<TwoPlayersGame>(game());
    const int earned = duel->getEarnedCoins(GameData::player);
    // Read before the credit below, since it is the start of the count-up: with 100 coins held and
    // 20 earned it runs from 100 to 120. Read after the credit, it would run from 120 to 140.
    const int coins = GameData::requirePlayer().coins;
    addCoinsAssetIncrementer(coins, coins + earned);
    // Credited at once: the count-up only shows it.
    Tutorial::earnCoins(earned);

    hint_ = addAnchored(
        ControlFactory::getTutorialHint(
            getLSMarkup("TUTO_HEADSUP_RESULT_HINT", Config::getInt(COINS_FOR_WINNER), Config::getInt(COINS_FOR_LOSER)),
            {}, {{getLS("STD_OK"), [this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); }}}),
        {.bottom = dp(BOTTOM_MARGIN), .horizontalCenter = 0});
    // The button only moves the flow on; the hint stays up while the screen is left.
    hint_->setClosesOnButton(false);
    hint_->setVisible(false);
    startAnimationsAfterTransition();
}

/// On a tall screen the hint, held near the bottom, would leave a strip of the lemon's lower half above it: it rises
/// to cover the whole half instead.
void TutorialHeadsUpResultsContent::draw()
{
    ResultsScreenContent::draw();
    // The minimum can only raise the hint: with a scaled padding of 15 and the lemon's lower half
    // resting at 800, a hint at 900 goes to 785, and one at 700 stays.
    hint_->setY(std::min(hint_->y(), clip_->lemonBottomRestingTop() - dp(PADDING)));
}

void TutorialHeadsUpResultsContent::startAnimations()
{
    clip_->play(bind([this] { showCoinsAssetIncrementer(bind(&TutorialHeadsUpResultsContent::showHint)); }));
}

void TutorialHeadsUpResultsContent::showHint()
{
    hint_->setVisible(true);
}

void TutorialHeadsUpResultsScreen::setContent()
{
    // The cast gives null for another kind of game, so this screen must be handed a heads-up game.
    content = make<TutorialHeadsUpResultsContent>(std::dynamic_pointer_cast<HeadsUpGame>(game));
}

TutorialHeadsUpTurnSummaryContent::TutorialHeadsUpTurnSummaryContent(const Ref<HeadsUpGame>& game)
    : ResultsScreenContent(game)
{
}

void TutorialHeadsUpTurnSummaryContent::initialize()
{
    ResultsScreenContent::initialize();
    versus_ = make<TwoPlayersVersusGroup>(std::dynamic_pointer_cast<TwoPlayersGame>(game()),
                                          VersusGroupOptions{.showTimes = true});
    raceBar_ = make<RCGBar>(0, Config::getInt(Turn::SCORE_TO_REACH), false, Config::getNumber(REPLAY_SPEED));
    for (const Ref<Turn>& turn : game()->turns)
        raceBar_->addTurn(turn);
    const auto ok = ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM,
                                              [this] { ScreenManager::moveFrom(*this, ScreenManager::Step::Forward); });
    const auto barGroup = make<ui::Group>(
        ui::VerticalLayout{.padding = dp({0, PADDING}), .verticalAlign = Align::Middle}, ui::Objects{raceBar_});
    barGroup->setClipContent(false);

    addAnchored(versus_, {.top = 0, .right = 0, .left = 0});
    addAnchored(ok, {.bottom = dp(BOTTOM_MARGIN), .horizontalCenter = 0});
    // The bar gets the room left between the header and the button, and is centred in it
    // vertically.
    addAnchored(barGroup, {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = versus_, .bottomAnchor = ok});

    raceBar_->addEventListener(RCGBar::OPPONENT_REPLAY_COMPLETE, this,
                               [this](const Ref<Player>& player) { versus_->endReached(player); });
    raceBar_->addEventListener(RCGBar::REPLAY_COMPLETE, this, &TutorialHeadsUpTurnSummaryContent::stopListening);
    startAnimationsAfterTransition();
}

void TutorialHeadsUpTurnSummaryContent::startAnimations()
{
    raceBar_->start();
}

// Runs when the replay completes and again on disposal, so it has to bear a second call with the
// listeners already gone.
void TutorialHeadsUpTurnSummaryContent::stopListening()
{
    raceBar_->removeEventListeners(RCGBar::OPPONENT_REPLAY_COMPLETE, this);
    raceBar_->removeEventListeners(RCGBar::REPLAY_COMPLETE, this);
}

void TutorialHeadsUpTurnSummaryContent::onDispose()
{
    stopListening();
    ResultsScreenContent::onDispose();
}

void TutorialHeadsUpTurnSummaryScreen::setContent()
{
    content = make<TutorialHeadsUpTurnSummaryContent>(std::dynamic_pointer_cast<HeadsUpGame>(game));
}

} // namespace brivio
