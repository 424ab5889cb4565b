#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Group.h"

namespace brivio {

class CoinsAssetIncrementer;
class EloRatingDiffDisplayer;
class Entity;

/// What a results screen shows over the whole stage, about one game and the player's turn in it. Subclasses may ask
/// for a top band with the coins count-up on the left and the rating difference on the right. Its children may reach
/// outside its bounds.
class ResultsScreenContent : public ui::Group {
public:
    static constexpr double TOP_GROUP_HEIGHT = 100; // design pixels
    static constexpr double TOP_GROUP_MARGIN = 15;

    /// A game, whose turn is then the signed-in player's, or a turn, whose game it then is. Throws for anything else.
    explicit ResultsScreenContent(const Ref<Entity>& record);

    [[nodiscard]] const Ref<Game>& game() const { return game_; }
    [[nodiscard]] const Ref<Turn>& turn() const { return turn_; }

    /// Plays what the content has to play once the screen is in place. The owner calls it, or the content does after
    /// the screen transition when it was built to.
    virtual void startAnimations() { }

protected:
    void initialize() override;

    /// Calls startAnimations() when the screen transition is over.
    void startAnimationsAfterTransition();

    void addTopGroup();
    /// Hidden until shown. Adds the top band if there is none.
    void addCoinsAssetIncrementer(int startValue, int endValue);
    void showCoinsAssetIncrementer(std::function<void()> onComplete);
    /// Nothing for a difference of 0.
    void addEloRatingDiffDisplayer(int diff);
    void showEloRatingDiffDisplayer();
    /// For the summaries, whose share button may have a call-out open.
    virtual void closeShareCalloutAndGoToNextScreen();

    Ptr<ui::Group> topGroup;
    Ptr<CoinsAssetIncrementer> coinsAssetIncrementer;
    Ptr<EloRatingDiffDisplayer> eloRatingDiffDisplayer;

private:
    Ref<Game> game_;
    Ref<Turn> turn_;
};

} // namespace brivio
