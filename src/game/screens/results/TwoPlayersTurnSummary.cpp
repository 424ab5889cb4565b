/*
 * Builds the summary of a turn and drives it from the race bar's events. The bar's start leads to
 * the times being revealed in the versus header, and the first reveal also launches the match
 * score sequence if a score was built. draw() owns the layout until that sequence begins; from
 * then on the tweens on clock_ own the vertical positions of the bar, the header and the score.
 * Both ways of leaving, the continue button and the chat, pass through
 * closeShareCalloutAndGoToNextScreen(), which raises a flag that keeps later callbacks from
 * opening a share call-out.
 */
#include "game/screens/results/TwoPlayersTurnSummary.h"

#include "game/analytics/Analytics.h"
#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/chat/ChatMessageSender.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/rcg/RCGBar.h"
#include "game/controls/results/HeadsUpScoreIncrementer.h"
#include "game/controls/social/Share.h"
#include "game/controls/versus/TwoPlayersVersusGroup.h"
#include "game/data/Chat.h"
#include "game/data/Friends.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/model/ChatMessage.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/Screens.h"
#include "game/theme/LabelsTheme.h"
#include "platform/display/Stage.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

using display::Ease;

constexpr auto SCREEN_NAME = "Replay";
/// Design pixels around the versus header's visible part.
constexpr double CARD_MARGIN = 18;
constexpr double FLARE_SCALE = 2.6;
constexpr double FLARE_ALPHA = 0.55;
// Keys looked up in Config, not values. The speed is read as a number, and the wait flag is on
// only when its text is exactly "true".
constexpr auto REPLAY_SPEED = "TWO_PLAYERS_RCG_REPLAY_SPEED";
constexpr auto WAIT_ANIMATION_TO_DISPLAY_ACTION = "WAIT_ANIMATION_TO_DISPLAY_ACTION";

} // namespace

TwoPlayersTurnSummary::TwoPlayersTurnSummary(const Ref<Turn>& turn)
    : ResultsScreenContent(turn)
{
}

Ref<TwoPlayersGame> TwoPlayersTurnSummary::duel() const
{
    // Null if the game is not a TwoPlayersGame. Callers use the result unchecked, so the turn
    // given to this content must belong to one.
    return std::dynamic_pointer_cast<TwoPlayersGame>(game());
}

void TwoPlayersTurnSummary::initialize()
{
    ResultsScreenContent::initialize();
    // Set first because the add-friend option, the next note and the match score depend on it. It
    // can be null, and each of them tests for that.
    opponent_ = duel()->getOpponent(GameData::player);
    VersusGroupOptions versus{.showTimes = true};
    if (opponent_ && !Friends::isFriend(opponent_))
        versus.onAddAsFriend = bind(&TwoPlayersTurnSummary::addAsFriend);
    versus_ = make<TwoPlayersVersusGroup>(duel(), versus);

    raceBar_ = make<RCGBar>(0, Config::getInt(Turn::SCORE_TO_REACH), false, Config::getNumber(REPLAY_SPEED));
    for (const Ref<Turn>& turn : game()->turns)
        raceBar_->addTurn(turn);

    addFooter();
    // Read after addFooter() and before addMatchScore(), which uses the flag to decide whether to
    // hide the footer just made.
    waitAnimationToDisplayAction_ = Config::getString(WAIT_ANIMATION_TO_DISPLAY_ACTION) == "true";
    addMatchScore();

    // Children added later are drawn over earlier ones, so the cards and the flare go in before
    // the header and the bar.
    versusCard_ = addChild(LookAssets::getScale9("VersusCardBG"));
    barCard_ = addChild(LookAssets::getScale9("VersusCardBG"));
    versusFlare_ = addChild(AppAssets::getFixed("FlareSmall"));
    // With the pivot at its centre, placeCards() can put the flare straight on the versus sign
    // whatever its scale.
    versusFlare_->centerPivot();
    versusFlare_->setScale(FLARE_SCALE);
    versusFlare_->setAlpha(FLARE_ALPHA);
    if (matchScore_)
        addChild(matchScore_);
    addNextNote();
    addChild(versus_);
    addChild(footer_);
    addChild(raceBar_);
    raceBar_->addEventListener(RCGBar::OPPONENT_REPLAY_COMPLETE, this, &TwoPlayersTurnSummary::showPlayerTime);
    raceBar_->addEventListener(RCGBar::REPLAY_COMPLETE, this, &TwoPlayersTurnSummary::onReplayComplete);
    startAnimationsAfterTransition();
}

// Chat is withheld in three cases: a heads-up that already has a next game, a finished challenge
// in which the player has index 0, and a turn that already carries a message.
bool TwoPlayersTurnSummary::offersChat() const
{
    const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game());
    if (headsUp && headsUp->nextGame)
        return false;
    if (std::dynamic_pointer_cast<ChallengeGame>(game()) && game()->isFinished()
        && game()->getPlayerIndex(GameData::player) == 0)
        return false;
    return !turn()->chatMessage;
}

bool TwoPlayersTurnSummary::isDecided() const
{
    // Being finished is not enough: a game with a single player counts as open, so it gets the
    // next note and no share button.
    return game()->players.size() > 1 && game()->isFinished();
}

void TwoPlayersTurnSummary::addFooter()
{
    const auto leave = [this] { closeShareCalloutAndGoToNextScreen(); };
    const bool chat = offersChat();
    if (chat)
        chat_ = make<ChatMessageSender>(ChatSenderOptions{
            .onSend = bind(&TwoPlayersTurnSummary::send),
            .sendBtn = ControlFactory::getButton({}, ButtonsTheme::FORWARD),
        });
    // While the game is open shareButton_ stays null, and the later steps that test it, such as
    // the call-out, are skipped.
    if (!isDecided()) {
        footer_ = chat ? chat_ : ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM, leave);
        return;
    }
    if (chat) {
        shareButton_ = Share::getShareResultButton(game(), {.label = {}, .style = ButtonsTheme::SHARE_RESULT});
        footer_ = ControlFactory::getHGroup({shareButton_, chat_}, {.verticalAlign = Align::Middle}, Clip::Off);
    } else {
        shareButton_ = Share::getShareResultButton(game(), {.label = "TURN_SUMMARY_SHARE"});
        const auto forward = ControlFactory::getButton({}, ButtonsTheme::FORWARD, leave);
        footer_ = ControlFactory::getHGroup(
            {shareButton_, forward},
            {.gap = 10_dp, .padding = 10_dp, .horizontalAlign = Align::Center, .verticalAlign = Align::Middle},
            Clip::Off);
    }
}

/// A game still open says who plays next, in the room that the bar leaves above the footer.
void TwoPlayersTurnSummary::addNextNote()
{
    if (isDecided())
        return;
    const QString text =
        opponent_ ? getLS("TURN_SUMMARY_NEXT_OPPONENT", opponent_->name()) : getLS("TURN_SUMMARY_NEXT_NOBODY");
    nextNote_ = addChild(ControlFactory::getLabel(text, LabelsTheme::SCREEN_NOTE, WordWrap::On));
}

void TwoPlayersTurnSummary::addMatchScore()
{
    const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game());
    // If one of these conditions fails, matchScore_ stays null and showPlayerTime() only reveals
    // times.
    if (!headsUp || !headsUp->isFinished() || !opponent_)
        return;
    const Ref<Player>& player = GameData::player;
    matchScore_ = make<HeadsUpScoreIncrementer>(
        clock_, headsUp->getPlayerScore(opponent_, false), headsUp->getPlayerScore(opponent_, true),
        headsUp->getPlayerScore(player, false), headsUp->getPlayerScore(player, true), display::stage().width() - 20);
    // Invisible as well as transparent: showPlayerTime() reads the visibility to know that the
    // sequence has not begun, and alpha 0 is where the fade-in starts.
    matchScore_->setVisible(false);
    matchScore_->setAlpha(0);
    // Done only once a score exists, because the end of its count is what shows the footer again.
    // Hidden without a score, the footer would never come back.
    if (waitAnimationToDisplayAction_)
        footer_->setVisible(false);
}

void TwoPlayersTurnSummary::startAnimations()
{
    raceBar_->start();
}

// Widths and the footer's place are set on every pass, vertical positions of the rest only before
// the match score sequence. Controls are given their width and validated before their height is
// read, since the positions are worked out from those heights.
void TwoPlayersTurnSummary::draw()
{
    ResultsScreenContent::draw();
    const double inner = width() - 2 * dp(PADDING);
    // The chat field gets what the share button leaves, plus GAP: with an inner width of 370, a
    // footprint of 90 and a gap of 10, it is 290 wide.
    if (chat_ && shareButton_)
        chat_->setWidth(inner - ui::footprint(*shareButton_).width() + dp(GAP));
    // A lone continue button keeps its own width, in the middle.
    const bool lone = !chat_ && !shareButton_;
    if (!lone)
        footer_->setWidth(inner);
    footer_->validate();
    // In a content 400 wide, a lone button 100 wide goes to x = 150.
    const double footerX = lone ? (width() - footer_->width()) / 2 : dp(PADDING);
    footer_->setPosition(footerX, height() - dp(PADDING) - footer_->height());
    versus_->setWidth(inner);
    raceBar_->setWidth(inner);
    if (matchScore_)
        matchScore_->setX((width() - matchScore_->width()) / 2);
    // Without this return, a redraw during or after the sequence would put the header and the bar
    // back where they started.
    if (matchScoreStarted_)
        return;
    versus_->validate();
    raceBar_->validate();
    versus_->setPosition(dp(PADDING), dp(PADDING));
    const double top = versus_->y() + versus_->height() + dp(GAP);
    const double bottom = footer_->y() - dp(GAP);
    // Centres the bar in the space between header and footer: with top 200, bottom 600 and a
    // height of 100, y is 200 + (400 - 100) / 2 = 350.
    raceBar_->setPosition(dp(PADDING), top + (bottom - top - raceBar_->height()) / 2);
    placeCards();
    if (nextNote_) {
        nextNote_->setWidth(inner - 2 * dp(CARD_MARGIN));
        nextNote_->validate();
        // Measured from the card and not from the bar, since the card reaches CARD_MARGIN further
        // down.
        const double below = barCard_->y() + barCard_->height();
        const double room = footer_->y() - below;
        // Laid over the blank under the bar, it moves nothing, and stays away where that blank is too short for it.
        nextNote_->setVisible(room >= nextNote_->height() + 2 * dp(GAP));
        nextNote_->setPosition(dp(PADDING + CARD_MARGIN), below + (room - nextNote_->height()) / 2);
    }
    if (matchScore_)
        matchScore_->setY((height() - matchScore_->height()) / 2);
}

// Reads where the header and the bar stand, so it must run after draw() has sized and placed both.
void TwoPlayersTurnSummary::placeCards()
{
    const double top = versus_->y() + versus_->getVersusVisiblePaddingTop() - dp(CARD_MARGIN);
    const double bottom = versus_->y() + versus_->height() + dp(CARD_MARGIN);
    versusCard_->setSize(versus_->width(), bottom - top);
    versusCard_->setPosition(versus_->x(), top);
    // The bar spans the content's width already, so its card reaches out above and below it only.
    barCard_->setSize(raceBar_->width(), raceBar_->height() + 2 * dp(CARD_MARGIN));
    barCard_->setPosition(raceBar_->x(), raceBar_->y() - dp(CARD_MARGIN));
    // The sign's centre is relative to the header, so the header's position is added to get a
    // point in this content.
    const QPointF sign = versus_->position() + versus_->versusCenter();
    versusFlare_->setPosition(sign.x(), sign.y());
}

void TwoPlayersTurnSummary::showPlayerTime(const Ref<Player>& player)
{
    // The bar may report more than one replay end. Only the first launches the score, as
    // playMatchScore() makes it visible at once.
    versus_->endReached(player);
    if (matchScore_ && !matchScore_->isVisible())
        playMatchScore();
}

/// The bar rises to the top, the header follows it without its game type, and the score fades in beneath them, so
/// that the three stand one under the other above the footer.
void TwoPlayersTurnSummary::playMatchScore()
{
    // Set before the tweens are made, so that no later draw() competes with them.
    matchScoreStarted_ = true;
    matchScore_->setVisible(true);
    const double barHeight = raceBar_->height();
    const double versusHeight = versus_->getVersusVisibleHeight();
    // Splits the free height into three equal parts: above the bar, between bar and header, and
    // under the score. With the footer at 700, a bar of 100, a header of 150, a score of 80 and
    // gaps of 30 and 10, spare is 330 / 3 = 110. The header's visible top is then 320 and the
    // score runs from 500 to 580, which leaves 110 plus GAP above the footer.
    const double spare =
        (footer_->y() - barHeight - versusHeight - matchScore_->height() - dp(MATCH_SCORE_VERSUS_GAP) - dp(GAP)) / 3;
    const double versusTop = 2 * spare + barHeight;
    clock_.tween(raceBar_, MATCH_SCORE_TOTAL_DURATION, {.y = spare, .ease = Ease::InBack, .delay = MATCH_SCORE_DELAY});

    // Delays are worked back from a shared end at 0.5 + 0.5 = 1 second: the header starts at 0.65
    // and moves for 0.35, the score starts at 0.7 and fades in for 0.3.
    const double versusDelay = MATCH_SCORE_DELAY + MATCH_SCORE_TOTAL_DURATION - MATCH_SCORE_VERSUS_MOVE_DURATION;
    // versusTop is meant for the header's visible part, so the blank padding above that part is
    // taken off the target.
    clock_.tween(versus_, MATCH_SCORE_VERSUS_MOVE_DURATION,
                 {.y = versusTop - versus_->getVersusVisiblePaddingTop(), .ease = Ease::In, .delay = versusDelay});
    versus_->hideGameType(MATCH_SCORE_DELAY + MATCH_SCORE_GAME_TYPE_HIDE_DELAY, MATCH_SCORE_GAME_TYPE_HIDE_DURATION);
    // The frames fade together with the game type, from 0.65 to 0.95 seconds, and are gone before
    // the pieces come to rest.
    for (const auto& card : {versusCard_, barCard_, versusFlare_}) {
        clock_.tween(card, MATCH_SCORE_GAME_TYPE_HIDE_DURATION,
                     {.alpha = 0, .delay = MATCH_SCORE_DELAY + MATCH_SCORE_GAME_TYPE_HIDE_DELAY});
    }

    const double scoreDelay = MATCH_SCORE_DELAY + MATCH_SCORE_TOTAL_DURATION - MATCH_SCORE_SCORE_FADE_IN_DURATION;
    clock_.tween(matchScore_, MATCH_SCORE_SCORE_FADE_IN_DURATION,
                 {.y = versusTop + versusHeight + dp(MATCH_SCORE_VERSUS_GAP),
                  .alpha = 1,
                  .ease = Ease::In,
                  .delay = scoreDelay});
    // Counting starts at 1.5 seconds, half a second after the last movement ends.
    clock_.after(MATCH_SCORE_DELAY + MATCH_SCORE_TOTAL_DURATION + MATCH_SCORE_INCREMENT_DELAY,
                 [this] { matchScore_->increment(bind(&TwoPlayersTurnSummary::onHeadsUpMatchScoreIncremented)); });
}

void TwoPlayersTurnSummary::onHeadsUpMatchScoreIncremented()
{
    if (waitAnimationToDisplayAction_) {
        footer_->setVisible(true);
        // Made visible at alpha 0 first, so that the footer fades in instead of appearing at once.
        footer_->setAlpha(0);
        clock_.tween(footer_, MATCH_SCORE_BUTTONS_FADE_IN_DELAY, {.alpha = 1, .ease = Ease::In});
    }
    if (!shareButton_ || screenBeingRemoved_)
        return;
    // The flag is tested again inside the delayed call because the player may leave during the
    // delay. The call-out opens only when the signed-in player is the winner.
    clock_.after(MATCH_SCORE_BUTTONS_FADE_IN_DELAY, [this] {
        if (!screenBeingRemoved_ && GameData::player->equivalent(duel()->winner))
            Share::shareResultScreenCallout(shareButton_);
    });
}

void TwoPlayersTurnSummary::onReplayComplete()
{
    // Once the whole replay is over, the bar no longer drives the header or the score.
    raceBar_->removeEventListeners(RCGBar::OPPONENT_REPLAY_COMPLETE, this);
    raceBar_->removeEventListeners(RCGBar::REPLAY_COMPLETE, this);
}

void TwoPlayersTurnSummary::send(const QString& text)
{
    // Blank text is not sent, yet the screen is still left, so an empty field makes the send
    // button a plain continue.
    if (!text.trimmed().isEmpty()) {
        Chat::send(opponent_, text, turn());
        Analytics::sentChatMessage(SCREEN_NAME);
    }
    closeShareCalloutAndGoToNextScreen();
}

/// The friend is kept on the device at once, whatever the answer: a failure is only reported.
void TwoPlayersTurnSummary::addAsFriend()
{
    auto wait = LoadingDialog::waitFor(*this);
    // The callbacks capture this copy, so naming the friend does not depend on the content's own
    // member.
    const Ref<Player> opponent = opponent_;
    Friends::befriend(
        opponent,
        [opponent, wait, hideButton = bind([this] { versus_->hideAddAsFriendButton(); })]() mutable {
            // The wait ends before the alert opens. On failure, the releaser passed to the error
            // handler ends it instead.
            wait.release();
            AlertBlue::show(getLSMarkup("FRIENDS_LIST_FRIEND_ADDED", opponent->name()),
                            {.title = getLS("FRIENDS_LIST_FRIEND_ADDED_TITLE")});
            hideButton();
            Analytics::addedFriend(opponent, SCREEN_NAME);
        },
        AppError::getHandler({.settle = wait.releaser()}));
}

void TwoPlayersTurnSummary::closeShareCalloutAndGoToNextScreen()
{
    // Raised before the move, so that a call-out still waiting on the clock finds it set.
    screenBeingRemoved_ = true;
    ResultsScreenContent::closeShareCalloutAndGoToNextScreen();
}

void TwoPlayersTurnSummary::onDispose()
{
    // The clock's tweens and delayed calls refer to this content and its children, so it is
    // detached before the base class disposes.
    clock_.detach();
    ResultsScreenContent::onDispose();
}

} // namespace brivio
