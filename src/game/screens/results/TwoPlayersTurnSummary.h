#pragma once

#include "game/screens/results/ResultsScreenContent.h"
#include "platform/display/Animator.h"
#include "platform/ui/Button.h"

namespace brivio {

class HeadsUpScoreIncrementer;
class RCGBar;
class TwoPlayersVersusGroup;

/// After a heads-up or a challenge turn: both turns replayed on the race bar, each time revealed as its replay ends,
/// the match score of a finished heads-up counted up, and the way on: a chat message that also leaves, or a continue
/// button, beside a share button once the game is decided.
class TwoPlayersTurnSummary : public ResultsScreenContent {
public:
    // Design pixels.
    static constexpr double PADDING = 15;
    static constexpr double GAP = 10;
    static constexpr double MATCH_SCORE_VERSUS_GAP = 30;
    // Seconds.
    static constexpr double MATCH_SCORE_DELAY = 0.5;
    static constexpr double MATCH_SCORE_TOTAL_DURATION = 0.5;
    static constexpr double MATCH_SCORE_GAME_TYPE_HIDE_DELAY = 0.15;
    static constexpr double MATCH_SCORE_GAME_TYPE_HIDE_DURATION = 0.3;
    static constexpr double MATCH_SCORE_VERSUS_MOVE_DURATION = 0.35;
    static constexpr double MATCH_SCORE_SCORE_FADE_IN_DURATION = 0.3;
    static constexpr double MATCH_SCORE_INCREMENT_DELAY = 0.5;
    static constexpr double MATCH_SCORE_BUTTONS_FADE_IN_DELAY = 0.1;

    /// The turn is normally the player's own.
    explicit TwoPlayersTurnSummary(const Ref<Turn>& turn);

    void startAnimations() override;

protected:
    void closeShareCalloutAndGoToNextScreen() override;

private:
    void initialize() override;
    void draw() override;
    void placeCards();
    void onDispose() override;

    [[nodiscard]] Ref<TwoPlayersGame> duel() const;
    [[nodiscard]] bool offersChat() const;
    [[nodiscard]] bool isDecided() const;
    void addFooter();
    void addMatchScore();
    void addNextNote();

    void showPlayerTime(const Ref<Player>& player);
    void playMatchScore();
    void onHeadsUpMatchScoreIncremented();
    void onReplayComplete();
    void send(const QString& text);
    void addAsFriend();

    display::Animator clock_{this};
    Ref<Player> opponent_;
    Ptr<TwoPlayersVersusGroup> versus_;
    /// Frame the players and the game, and the bar, until the match score takes their place.
    ui::ObjectPtr versusCard_;
    ui::ObjectPtr barCard_;
    /// Light behind the versus sign.
    ui::ObjectPtr versusFlare_;
    Ptr<RCGBar> raceBar_;
    Ptr<HeadsUpScoreIncrementer> matchScore_;
    ui::ControlPtr footer_;
    Ptr<ui::Label> nextNote_;
    Ptr<ui::Button> shareButton_;
    ui::ControlPtr chat_;
    bool waitAnimationToDisplayAction_ = false;
    bool screenBeingRemoved_ = false;
    /// From then on the bar, the header and the score stand where the sequence takes them.
    bool matchScoreStarted_ = false;
};

} // namespace brivio
