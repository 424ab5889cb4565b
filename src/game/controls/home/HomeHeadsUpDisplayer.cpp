/*
 * Shows one heads-up series: the opponent's avatar and name, both scores, and a column at the
 * right with a button or a waiting mark. setData() stores the row and refreshes the children;
 * draw() then lays them out from left to right. The buttons and the swipe read the stored row when
 * they are used, so one displayer can pass from series to series.
 */
#include "game/controls/home/HomeHeadsUpDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HeadsUpScoreDisplayer.h"
#include "game/controls/player/Avatar.h"
#include "game/data/GameData.h"

namespace brivio {

namespace {

constexpr double sidePadding = 15;
constexpr double gapAcross = 8;
constexpr double gapDown = 12;
constexpr double accessoryWidth = 193;
constexpr double opponentShare = 0.7;
constexpr double swipeInches = 0.3;

} // namespace

// The previous game's scores are taken while its results are unseen, but the row still refers to
// the given game and state. With no previous game, or one already seen, the scores are the given
// game's own.
HeadsUpRow HeadsUpRow::scored(const Ref<HeadsUpGame>& game, HeadsUpState state)
{
    const Ref<Player>& player = GameData::player;
    const Ref<Player> opponent = game->getOpponent(player);
    const Ref<HeadsUpGame> shown = game->prevGame && !game->prevGame->hasSeenResults(player) ? game->prevGame : game;
    const bool isSeen = shown->hasSeenResults(player);
    return {
        .headsUp = game,
        .opponent = opponent,
        .opponentScore = opponent ? shown->getPlayerScore(opponent, isSeen) : 0,
        .playerScore = shown->getPlayerScore(player, isSeen),
        .state = state,
    };
}

HomeHeadsUpDisplayer::HomeHeadsUpDisplayer()
    : opponentName_(addChild(ControlFactory::getNameLabel({}, LabelsTheme::HOME_LIST)))
    , playerName_(addChild(AppAssets::getFixed("HomePlayerNameSymbol")))
    , opponentScore_(add<HeadsUpScoreDisplayer>())
    , playerScore_(add<HeadsUpScoreDisplayer>())
    , splitter_(addChild(AppAssets::getFixed("HomeScoreSplitterSymbol")))
    , playBtn_(addButton(ButtonsTheme::HOME_PLAY, &HeadsUpRow::onPlayCallback))
    , waitingMark_(addChild(AppAssets::getFixed("HomeButtonWaitingSymbol")))
    , nudgeBtn_(addButton(ButtonsTheme::HOME_NUDGE, &HeadsUpRow::onNudgeCallback))
    , giveUpBtn_(addButton(ButtonsTheme::HOME_GIVE_UP, &HeadsUpRow::onGiveUpCallback))
    , swipe_(*this, swipeInches, [this] { swiped(); })
{
    // setData() makes an avatar only when the opponent changes, so a first row without one would
    // leave draw() with a null avatar.
    showOpponent(nullptr);
}

// The action is a pointer to a member of the row, looked up at the tap, so the button follows
// later setData() calls.
ui::ObjectPtr HomeHeadsUpDisplayer::addButton(const char* style, Callback HeadsUpRow::*action)
{
    // A copy, because an action may give this row other data.
    return addChild(ControlFactory::getButton({}, style, [this, action] { callIfSet(Callback(row_.*action)); }));
}

void HomeHeadsUpDisplayer::setData(const HeadsUpRow& row)
{
    // Compared before row_ is overwritten, since row_ holds the opponent now on show.
    if (row.opponent ? !row.opponent->equivalent(row_.opponent) : row_.opponent != nullptr)
        showOpponent(row.opponent);
    row_ = row;
    opponentScore_->setScore(row.opponentScore);
    playerScore_->setScore(row.playerScore);
    // New data also closes a give-up button left open by a swipe.
    showAccessory(false);
    setPlace(underHeader(row.isLastItem));
    invalidate();
}

void HomeHeadsUpDisplayer::showOpponent(const Ref<Player>& opponent)
{
    if (avatar_)
        avatar_->dispose();
    avatar_ = add<Avatar>(opponent, opponent ? AvatarOptions{.linkToProfile = true} : AvatarOptions::plain());
    // Without an opponent, the name is the one a default player has.
    opponentName_->setText(opponent ? opponent->name() : Player().name());
}

// At most one of the four is visible. A state other than these three shows nothing unless the
// player is giving up.
void HomeHeadsUpDisplayer::showAccessory(bool isGivingUp) const
{
    giveUpBtn_->setVisible(isGivingUp);
    playBtn_->setVisible(!isGivingUp && row_.state == HeadsUpState::PLAYABLE);
    waitingMark_->setVisible(!isGivingUp && row_.state == HeadsUpState::WAITING);
    nudgeBtn_->setVisible(!isGivingUp && row_.state == HeadsUpState::NUDGABLE);
}

void HomeHeadsUpDisplayer::swiped() const
{
    // There is nothing to give up before an opponent has joined or once the series is given up.
    if (row_.opponent && row_.state != HeadsUpState::GIVEN_UP)
        showAccessory(!giveUpBtn_->isVisible());
}

void HomeHeadsUpDisplayer::draw()
{
    // Sets the height that the bounds below depend on.
    HomeRow::draw();
    const QRectF room = dp({0, sidePadding}).shrink(localBounds());
    ui::place(*avatar_, room, Align::Left, Align::Middle);

    // In a row 720 design pixels wide, the room runs from 15 to 705 and this column from 504 to
    // 697. The scores get what lies between the avatar and 504.
    const QRectF column(room.right() - dp(gapAcross + accessoryWidth), 0, dp(accessoryWidth), height());
    for (const auto& accessory : {playBtn_, waitingMark_, nudgeBtn_, giveUpBtn_})
        ui::place(*accessory, column, Align::Center, Align::Middle);
    placeScores({QPointF(room.left() + avatar_->width() + dp(gapAcross), 0), column.bottomLeft()});
}

void HomeHeadsUpDisplayer::placeScores(const QRectF& room) const
{
    // A room of 416 design pixels leaves 400 after the gaps: 280 for the opponent and 120 for the
    // player.
    const double shared = std::max(0.0, room.width() - 2 * dp(gapAcross));
    // The width comes first, because the name's height is measured next.
    opponentName_->setWidth(shared * opponentShare);
    const double nameHeight = ui::footprint(*opponentName_).height();
    // Centres the name, the gap and the score as one block: with heights of 110, 30 and 40 and a
    // gap of 12, the top is 14.
    const double top = (room.height() - nameHeight - dp(gapDown) - playerScore_->height()) / 2;
    const QRectF opponent(room.left(), top, shared * opponentShare, room.height() - 2 * top);
    const QRectF player(QPointF(opponent.right() + 2 * dp(gapAcross), top), QPointF(room.right(), opponent.bottom()));

    ui::place(*opponentName_, opponent, Align::Left, Align::Top);
    ui::place(*playerName_, {player.left(), top + 1_dp, player.width(), nameHeight}, Align::Center, Align::Middle);
    ui::place(*opponentScore_, opponent, Align::Center, Align::Bottom);
    ui::place(*playerScore_, player, Align::Center, Align::Bottom);
    // The splitter stands between the two scores, so they have to be placed before it.
    ui::place(*splitter_, {opponentScore_->bounds().topRight(), playerScore_->bounds().bottomLeft()}, Align::Center,
              Align::Middle);
}

} // namespace brivio
