#pragma once

#include "game/screens/results/ResultsScreenContent.h"
#include "platform/ui/Button.h"

namespace brivio {

class LostResultsMC;
class WonResultsMC;

/// The end of a heads-up or a challenge: a full-screen animation, then, for a result that pays, the coins count-up,
/// and last the OK button with the rating difference.
class TwoPlayersGameResults : public ResultsScreenContent {
public:
    struct Options {
        /// Whether the top band shows the coins and the rating difference.
        bool withTopBand = true;
        int eloRatingDiff = 0;
        /// Design pixels from the bottom of the stage.
        double okBottom = 40;
    };

    void startAnimations() override;

protected:
    TwoPlayersGameResults(const Ref<TwoPlayersGame>& game, const Options& options);

    /// Behind everything else; the content plays it after the screen transition.
    template<class Clip>
    void setAnimation(Ptr<Clip> clip)
    {
        animation_ = clip;
        playAnimation_ = [clip = clip.get()](std::function<void()> done) { clip->play(std::move(done)); };
    }

private:
    void initialize() override;
    void addCountUp();
    void onAnimationComplete();
    void showButton();

    Options options_;
    ui::ObjectPtr animation_;
    std::function<void(std::function<void()>)> playAnimation_;
    Ptr<ui::Button> okButton_;
};

class WonGameResults : public TwoPlayersGameResults {
public:
    WonGameResults(const Ref<TwoPlayersGame>& game, int eloRatingDiff);
};

class LostGameResults : public TwoPlayersGameResults {
public:
    /// A draw says so in place of the lost text.
    LostGameResults(const Ref<TwoPlayersGame>& game, bool isDraw, int eloRatingDiff);
};

/// The player's lock on the challenge ran out before the turn was played. No coins or rating are shown, whatever the
/// bookkeeping credits.
class ChallengeExpiredResults : public TwoPlayersGameResults {
public:
    explicit ChallengeExpiredResults(const Ref<ChallengeGame>& challenge);
};

/// The creator's first turn did not reach the target, so nobody is offered the challenge.
class ChallengeNotPublishedResults : public TwoPlayersGameResults {
public:
    explicit ChallengeNotPublishedResults(const Ref<ChallengeGame>& challenge);
};

} // namespace brivio
