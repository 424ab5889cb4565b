#pragma once

#include "game/assets/SoundUnit.h"
#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

class RCGAvatar;
class RCGBackground;
class RCGDotPops;
class RCGPopUp;
class RCGProgress;

/// The race bar: a track of score dots with an avatar for each turn. Finished turns are replayed, and the player's own
/// is moved by hand. At speed 1 it announces ranks and sounds the player's answers; a faster replay glides, and can be
/// tapped to run again. Give it a width; it measures its height. Its time runs only while it is on the stage.
class RCGBar : public ui::Control {
public:
    /// A replayed turn has ended, be it the player's own. With its player.
    static constexpr runtime::EventType<Ref<Player>> OPPONENT_REPLAY_COMPLETE{"RCGEvent.OpponentFinished"};
    static constexpr runtime::EventType<> REPLAY_COMPLETE{"RCGEvent.ReplayComplete"};
    /// A replayed move that reaches the target score starts.
    static constexpr runtime::EventType<> OPPONENT_LAST_MOVE{"RCGEvent.OpponentLastMove"};

    /// With absolute time the bar keeps pace with the runtime's clock, however late the frames are.
    RCGBar(int min, int max, bool useAbsoluteTime, double replaySpeed = 1);

    [[nodiscard]] int min() const { return min_; }
    [[nodiscard]] int max() const { return max_; }
    [[nodiscard]] double replaySpeed() const { return replaySpeed_; }

    /// Ignores another player's turn that has not started.
    void addTurn(const Ref<Turn>& turn);
    /// Sends everybody back to the start and replays the finished turns.
    void start();
    /// Freezes the bar until it is started again.
    void stop();
    void advanceTime(double seconds) { clock_.advanceTime(seconds); }

    // For the signed-in player, unless another is given.
    void updatePlayerScore(int score, double duration, const Ref<Player>& player = {});
    [[nodiscard]] int getPlayerScore(const Ref<Player>& player = {}) const;

    void endReachedStarEffect();
    void testPopup(int rank);
    /// Down to the track's lower edge, before any drawing.
    [[nodiscard]] double naturalHeight() const;
    /// How far the rank badges may reach below the bar's bottom edge.
    [[nodiscard]] double popUpReach() const;

    void setY(double y) override { Control::setY(std::trunc(y)); }

private:
    using AvatarPtr = display::Ptr<RCGAvatar>;

    void draw() override;
    void onAddedToStage() override;
    void onDispose() override;
    void advanceFrame(double seconds);

    [[nodiscard]] bool isLive() const { return replaySpeed_ == 1; }
    [[nodiscard]] bool smoothReplay() const { return replaySpeed_ > 1; }
    [[nodiscard]] AvatarPtr findAvatar(const Ref<Player>& player) const;

    void addAvatar(const Ref<Player>& player, bool isOpponent);
    void makePopUps();

    void scheduleReplay(const Turn& turn);
    void replayMove(const Ref<Player>& player, int score, double duration, bool reachesEnd);
    void turnEnded(const Ref<Player>& player);
    void stopReplaySound();

    void movePlayerTo(const Ref<Player>& player, int score, double duration);
    void playMoveSounds(int step, double firstPhase);
    void updateCollisions(RCGAvatar& mover, int from, double moveDuration);
    void updateAvatarsOnScore(int score);
    void showRankPopup();
    void flyPopUp(int rank, const RCGAvatar& from);

    int min_;
    int max_;
    bool useAbsoluteTime_;
    double replaySpeed_;
    display::Animator clock_{this};
    display::Animator replayClock_{this};
    Millis lastFrame_{};
    bool isStopped_ = false;

    RefList<Turn> turns_;
    int endedTurns_ = 0;
    int lastRankPopup_ = -1;
    SoundUnitPtr replaySoundUnit_;

    display::Ptr<RCGBackground> bar_;
    display::Ptr<RCGProgress> playerProgressBar_;
    display::Ptr<RCGDotPops> dotPops_;
    display::Ptr<display::Container> avatarLayer_;
    std::vector<AvatarPtr> avatars_;
    /// By rank.
    std::vector<display::Ptr<RCGPopUp>> popups_;
};

} // namespace brivio
