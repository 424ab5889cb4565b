/*
 * Runs the race on two nested clocks: clock_ carries the animations, and replayClock_, attached to
 * it, carries the scheduled moves of finished turns. start() lays out each replay in advance from
 * the turn's recorded times, while updatePlayerScore() moves an avatar at once. Both paths meet in
 * movePlayerTo(), which drives the progress bar, the dots, the sounds, the avatar and the rank
 * badge from one pair of phases. An avatar's score is its destination, so ties and ranks are
 * settled as a move starts, not when it lands. Turns are to be added before start(), which goes
 * through those it has.
 */
#include "game/controls/rcg/RCGBar.h"

#include "game/Design.h"
#include "game/assets/SoundManager.h"
#include "game/backend/Config.h"
#include "game/controls/rcg/RCGAvatar.h"
#include "game/controls/rcg/RCGBackground.h"
#include "game/controls/rcg/RCGDotPops.h"
#include "game/controls/rcg/RCGPopUp.h"
#include "game/controls/rcg/RCGProgress.h"
#include "game/data/GameData.h"
#include "game/effect/StarPopEffect.h"
#include "game/model/Turn.h"
#include "platform/runtime/Logger.h"

#include <numbers>

namespace brivio {

namespace {

using std::numbers::pi;

const runtime::Logger logger{"RCGBar"};

// Design pixels.
constexpr double PADDING_LEFT = 30;
constexpr double PADDING_RIGHT = 30;
constexpr double BAR_OFFSET_Y = 90;
constexpr double PROGRESS_STROKE_SIZE = 4;
constexpr double REPLAY_STARS_START_Y = -70;

constexpr double SCORE_1_SPEED_MULTIPLIER = 1.4;
constexpr double SCORE_2_SPEED_MULTIPLIER = 1.2;
constexpr double MOVE_FIRST_ANIM_DURATION = 0.2;
constexpr double AVATAR_COLLISION_DURATION = 0.2;
constexpr double RANK_POPUP_DURATION = 0.8;
constexpr double SMOOTH_REPLAY_DELAY_PERCENT = 0.1;

struct MoveSounds {
    SoundClass answer;
    SoundClass move;
};

MoveSounds soundsOf(int step)
{
    switch (step) {
    case 1: return {RCGAnswerCorrect1Snd, RCGMoveForward1Snd};
    case 2: return {RCGAnswerCorrect2Snd, RCGMoveForward2Snd};
    case 3: return {RCGAnswerCorrect3Snd, RCGMoveForward3Snd};
    default: return {RCGAnswerWrongSnd, RCGMoveBackwardSnd};
    }
}

// Divides a move's duration, so short steps take less time: 1.4 seconds become 1 second for a
// single point, won or lost. A step of 2 is shortened less, and other steps keep their full time.
double speedMultiplierOf(int step)
{
    if (std::abs(step) == 1)
        return SCORE_1_SPEED_MULTIPLIER;
    return step == 2 ? SCORE_2_SPEED_MULTIPLIER : 1;
}

/// The player's tie covers the ranks from `best` to `worst`. Nothing is announced before the player has led once.
std::optional<int> rankToAnnounce(int announced, int best, int worst, int score)
{
    if (announced < 0)
        return best == 0 && score > 0 ? std::optional(0) : std::nullopt;
    // Keeps the announced rank while it still lies within the tie, so that drawing level announces
    // nothing by itself. With a tie over ranks 1 to 2, an announced 0 becomes 1 and is shown,
    // while an announced 2 stays silent.
    const int rank = std::clamp(announced, best, worst);
    return rank != announced ? std::optional(rank) : std::nullopt;
}

bool isLocal(const Ref<Player>& player)
{
    return player->equivalent(GameData::player);
}

} // namespace

RCGBar::RCGBar(int min, int max, bool useAbsoluteTime, double replaySpeed)
    : min_(min)
    , max_(std::max(max, min + 1))
    , useAbsoluteTime_(useAbsoluteTime)
    , replaySpeed_(replaySpeed > 0 ? replaySpeed : 1)
    , bar_(add<RCGBackground>(min_, max_))
    , playerProgressBar_(add<RCGProgress>(clock_, min_, max_, replaySpeed_))
    , dotPops_(add<RCGDotPops>(clock_, min_, max_))
    , avatarLayer_(add<display::Container>())
{
    // Once detached, the clock moves only through advanceTime(). advanceFrame() can then hold it
    // back while the bar is stopped, and choose between frame time and real time.
    clock_.detach();
    // Replays share the pace and the halts of clock_, yet can be purged on their own when a new
    // run starts.
    replayClock_.attach(clock_);
    everyFrame(&RCGBar::advanceFrame);

    bar_->setPosition(dp(PADDING_LEFT), dp(BAR_OFFSET_Y));
    playerProgressBar_->setPosition(dp(PADDING_LEFT + PROGRESS_STROKE_SIZE), bar_->y());
    dotPops_->setY(bar_->y());
    avatarLayer_->setY(bar_->y());

    // A tap restarts the bar, so touch stays off until turnEnded() has seen the last turn of a
    // smooth replay.
    setTouchable(false);
    setQuickHitAreaEnabled(true);
    addEventListener(display::TOUCH_ENDED, this, &RCGBar::start);
}

void RCGBar::draw()
{
    setMeasuredSize(0, naturalHeight());
    const double trackWidth = width() - dp(PADDING_LEFT + PADDING_RIGHT);
    bar_->setWidth(trackWidth);
    playerProgressBar_->setWidth(trackWidth - 2 * dp(PROGRESS_STROKE_SIZE));
    dotPops_->alignOn(*bar_);
    // The avatars' positions depend on the track's step, so they are placed again after the track
    // has its new width. This ends any move under way at its destination.
    for (const AvatarPtr& avatar : avatars_)
        avatar->jumpTo(bar_->getX(avatar->score()));
}

void RCGBar::onAddedToStage()
{
    // Without this, absolute time would count the whole stay off the stage as one huge first
    // frame.
    lastFrame_ = runtime::Clock::elapsed();
    Control::onAddedToStage();
}

void RCGBar::onDispose()
{
    stopReplaySound();
    // A badge that is not flying is none of the bar's children.
    for (const auto& popUp : popups_)
        popUp->dispose();
    Control::onDispose();
}

void RCGBar::advanceFrame(double seconds)
{
    const Millis now = runtime::Clock::elapsed();
    // The last frame's time is renewed even while the bar is stopped, so that the halt does not
    // pile up and arrive as a single leap.
    const double realSeconds = runtime::toSeconds(now - std::exchange(lastFrame_, now));
    if (!isStopped_)
        clock_.advanceTime(useAbsoluteTime_ ? realSeconds : seconds);
}

RCGBar::AvatarPtr RCGBar::findAvatar(const Ref<Player>& player) const
{
    return findFirst(avatars_, [&](const AvatarPtr& avatar) { return avatar->player()->equivalent(player); });
}

void RCGBar::addTurn(const Ref<Turn>& turn)
{
    if (!turn || !turn->player)
        return;
    const bool isOpponent = !isLocal(turn->player);
    if (isOpponent && !turn->isStarted())
        return logger.debug("Ignoring {0}, which has not started.", turn);
    turns_.push_back(turn);
    // The player's own avatar carries GameData::player instead of the turn's equivalent object.
    addAvatar(isOpponent ? turn->player : GameData::player, isOpponent);
    updateAvatarsOnScore(min_);
    if (isLive())
        makePopUps();
    invalidate();
}

void RCGBar::addAvatar(const Ref<Player>& player, bool isOpponent)
{
    const int count = avatarLayer_->numChildren();
    // The own avatar gets z-index 0 and goes on top of the layer, while each opponent goes to the
    // bottom with a number above the current count. Own first, then two opponents, gives 0, 2 and
    // 3, with the latest opponent lowest.
    const auto avatar = make<RCGAvatar>(clock_, player, isOpponent, isOpponent ? count + 1 : 0, replaySpeed_);
    avatars_.push_back(avatarLayer_->addChildAt(avatar, isOpponent ? 0 : count));
    avatar->moveTo(bar_->getX(min_), min_, {}, false);
}

void RCGBar::makePopUps()
{
    // The badges are made anew for each added turn, because the number of avatars decides both how
    // many ranks there are and whether second place uses its two-player picture.
    for (const auto& popUp : std::exchange(popups_, {}))
        popUp->dispose();
    const int count = std::min(avatarLayer_->numChildren(), RCGPopUp::RANKS);
    for (int rank = 0; rank < count; ++rank)
        popups_.push_back(make<RCGPopUp>(*this, clock_, rank, count <= 2));
}

void RCGBar::start()
{
    setTouchable(false);
    isStopped_ = false;
    lastFrame_ = runtime::Clock::elapsed();
    // Moves left over from an earlier run must not fire into this one.
    replayClock_.purge();
    endedTurns_ = 0;
    lastRankPopup_ = -1;
    for (const Ref<Turn>& turn : turns_) {
        movePlayerTo(turn->player, min_, 0);
        // An unfinished turn has no replay to report its end, so it counts as ended from the
        // outset. With three turns, one of them unfinished, the count starts at 1 and two replays
        // bring it to 3.
        if (turn->isFinished())
            scheduleReplay(*turn);
        else
            ++endedTurns_;
    }
    // Ends the sound of an earlier run before its handle is replaced, after which it could no
    // longer be stopped here.
    stopReplaySound();
    if (!isLive())
        replaySoundUnit_ = SoundManager::play(RCGReplaySnd, 1, true);
}

void RCGBar::stop()
{
    isStopped_ = true;
    replayClock_.purge();
    clock_.purge();
}

void RCGBar::scheduleReplay(const Turn& turn)
{
    const double pause = Config::getNumber(Turn::DELAY_AFTER_ANSWER);
    const int target = Config::getInt(Turn::SCORE_TO_REACH);
    const double timeLimit = Config::getInt(Turn::MAX_TURN_TIME) / replaySpeed_;
    // A smooth move starts soon after its question, and takes up the rest of the answering time.
    const double shareBeforeMove = smoothReplay() ? SMOOTH_REPLAY_DELAY_PERCENT : 1;

    double end = timeLimit;
    // The shorter list sets the limit, so a question that was never answered is not replayed, and
    // an empty turn never reads questionTimes[0].
    for (int index = 0; index < std::min(std::ssize(turn.answerTimes), std::ssize(turn.questionTimes)); ++index) {
        const double shownAt = runtime::toSeconds(turn.questionTimes[index] - turn.questionTimes[0]);
        const double answering = runtime::toSeconds(turn.answerTimes[index] - turn.questionTimes[index]);
        // Take a question shown at 0, answered after 4 seconds, with a pause of 2. At speed 1 the
        // move starts at 4 and lasts 2. At speed 2 it starts at 0.2 and lasts 2.8, so it ends at
        // 3, which is half of 6.
        const double start = (shownAt + shareBeforeMove * answering) / replaySpeed_;
        const double duration = ((1 - shareBeforeMove) * answering + pause) / replaySpeed_;
        const int score = std::min(itemAt(turn.questionScores, index), target);
        replayClock_.after(start,
                           [=, this, player = turn.player] { replayMove(player, score, duration, score == target); });
        // Overwritten on each pass, so the last replayed answer decides: the turn ends with that
        // move if it reaches the target, and otherwise at the time limit.
        end = score == target ? start + duration : timeLimit;
    }
    replayClock_.after(end, [this, player = turn.player] { turnEnded(player); });
}

void RCGBar::replayMove(const Ref<Player>& player, int score, double duration, bool reachesEnd)
{
    movePlayerTo(player, score, duration);
    if (!reachesEnd)
        return;
    dispatchEventWith(OPPONENT_LAST_MOVE);
    if (!isLive() && isLocal(player))
        endReachedStarEffect();
}

void RCGBar::turnEnded(const Ref<Player>& player)
{
    dispatchEventWith(OPPONENT_REPLAY_COMPLETE, player);
    stopReplaySound();
    if (!isLive() && endedTurns_ == 0)
        SoundManager::play(RCGReplayCompleteSnd);
    // The bar as a whole is complete only when every turn has been counted, including those that
    // start() counted beforehand.
    if (++endedTurns_ < std::ssize(turns_))
        return;
    dispatchEventWith(REPLAY_COMPLETE);
    setTouchable(smoothReplay());
}

void RCGBar::stopReplaySound()
{
    if (const auto sound = std::exchange(replaySoundUnit_, nullptr))
        sound->stop();
}

void RCGBar::updatePlayerScore(int score, double duration, const Ref<Player>& player)
{
    // Callers give the duration for speed 1. The replay path has already divided its own by the
    // speed and calls movePlayerTo() directly.
    movePlayerTo(player ? player : GameData::player, score, duration / replaySpeed_);
}

int RCGBar::getPlayerScore(const Ref<Player>& player) const
{
    const Ref<Player> wanted = player ? player : GameData::player;
    if (const AvatarPtr avatar = findAvatar(wanted))
        return avatar->score();
    throw Error(runtime::format("Current player ({0}) is not registered in this RCG !", wanted));
}

void RCGBar::movePlayerTo(const Ref<Player>& player, int score, double duration)
{
    const AvatarPtr avatar = findAvatar(player);
    if (!avatar)
        return;
    const int from = avatar->score();
    const int to = std::clamp(score, 0, max_);
    const bool isAnimated = duration > 0;
    // At speed 1, a duration of 1.4 for one point gives a total of 1, split into 0.2 for the
    // progress and 0.8 for the avatar. A duration of 0 makes both phases 0, which the progress bar
    // takes as an instant move.
    const double total = duration / speedMultiplierOf(to - from);
    const double firstPhase = isAnimated ? MOVE_FIRST_ANIM_DURATION / replaySpeed_ : 0;
    const RCGPhases phases{firstPhase, total - firstPhase};

    if (!avatar->isOpponent()) {
        playerProgressBar_->moveTo(to, score - from, phases);
        if (isAnimated)
            dotPops_->pop(from, to, phases);
        // The sounds follow the step before clamping, so a point lost at score 0 still sounds
        // wrong although nothing moves.
        if (isAnimated && isLive())
            playMoveSounds(score - from, firstPhase);
    }
    // This must come before updateCollisions() and showRankPopup(), which both read the avatar's
    // new score.
    avatar->moveTo(bar_->getX(to), to, phases, isLive());
    updateCollisions(*avatar, from, total);
    if (isLive() && isAnimated && avatars_.size() > 1 && to < max_)
        showRankPopup();
}

void RCGBar::playMoveSounds(int step, double firstPhase)
{
    const MoveSounds sounds = soundsOf(step);
    SoundManager::play(sounds.answer);
    clock_.after(firstPhase, [sounds] { SoundManager::play(sounds.move); });
}

void RCGBar::updateCollisions(RCGAvatar& mover, int from, double moveDuration)
{
    // The mover already has its new score, so the avatars it leaves behind close ranks without it.
    updateAvatarsOnScore(from);
    const int to = mover.score();
    // In a replay that is not live, avatars fan out on the first and last dots only; in between
    // they stand upright.
    if (!isLive() && to != min_ && to != max_)
        return mover.resetCollision();
    // Starts the fan early enough to finish with the move: for a move of 1 second at speed 1, it
    // begins at 0.8.
    clock_.after(moveDuration - AVATAR_COLLISION_DURATION / replaySpeed_, [this, to] { updateAvatarsOnScore(to); });
}

void RCGBar::updateAvatarsOnScore(int score)
{
    const auto onDot = filtered(avatars_, [score](const AvatarPtr& avatar) { return avatar->score() == score; });
    std::vector<int> zIndexes;
    std::ranges::transform(onDot, std::back_inserter(zIndexes), &RCGAvatar::zIndex);
    for (const AvatarPtr& avatar : onDot)
        avatar->updateCollision(zIndexes, AVATAR_COLLISION_DURATION / replaySpeed_);
}

void RCGBar::showRankPopup()
{
    const AvatarPtr own = findAvatar(GameData::player);
    if (!own)
        return;
    // Counts the player's own avatar too. With the player on 3 and others on 5, 3 and 1, one
    // avatar has at least 4 and three have at least 3, so the tie covers ranks 1 to 2.
    const auto countFrom = [this](int score) {
        return static_cast<int>(std::ranges::count_if(avatars_, [=](auto& other) { return other->score() >= score; }));
    };
    const auto rank =
        rankToAnnounce(lastRankPopup_, countFrom(own->score() + 1), countFrom(own->score()) - 1, own->score());
    if (!rank)
        return;
    lastRankPopup_ = *rank;
    flyPopUp(*rank, *own);
    if (*rank == 0)
        SoundManager::play(RCGFirstPopUpSnd);
}

void RCGBar::flyPopUp(int rank, const RCGAvatar& from)
{
    // A badge still in flight gives way, so that two ranks are never shown together.
    std::ranges::for_each(popups_, &RCGPopUp::hide);
    if (const auto popUp = itemAt(popups_, rank)) {
        popUp->show({from.x(), bar_->y() - from.height() / 2}, {width() / 2, bar_->y()},
                    RANK_POPUP_DURATION / replaySpeed_);
    }
}

void RCGBar::testPopup(int rank)
{
    if (const AvatarPtr own = findAvatar(GameData::player))
        flyPopUp(rank, *own);
}

double RCGBar::naturalHeight() const
{
    // The track is centred on its own y, so half of its height lies below that line.
    return bar_->y() + bar_->height() / 2;
}

double RCGBar::popUpReach() const
{
    // The badges end their flight on the track's line.
    return bar_->y() + RCGPopUp::reachBelowEnd() - naturalHeight();
}

void RCGBar::endReachedStarEffect()
{
    StarPopEffect::add(*this, {bar_->getX(max_), dp(REPLAY_STARS_START_Y), 1, 1},
                       {.density = 12,
                        .duration = 0.6,
                        .angle = {-pi / 3, -4 * pi / 3},
                        .distance = {20_dp, 80_dp},
                        .startScale = {0.1, 0.2},
                        .endScale = {0.6, 1.2},
                        .endRotation = {pi, 3 * pi}});
}

} // namespace brivio
