#pragma once

#include "game/Design.h"
#include "game/model/Player.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace brivio {

/// A cup's small medal with the count won.
class ProfileStatMedalDisplayer : public ui::Control {
public:
    static constexpr double LABEL_Y_OFFSET = -10;
    static constexpr std::array MEDAL_SYMBOLS{"Medal0SmallSymbol", "Medal1SmallSymbol", "Medal2SmallSymbol"};

    ProfileStatMedalDisplayer(int cupNumber, int medals);

private:
    void draw() override;

    ui::ObjectPtr medal_;
    Ptr<ui::Label> label_;
};

/// The head of a profile: the rating, the place among the signed-in player's friends, the avatar and the medals. The
/// rating leads to the rankings when there is a place, and the player's own avatar to its customisation.
class ProfilePlayerGroup : public ui::Control {
public:
    static constexpr double DESIGN_HEIGHT = 114;

    /// `rank` counts from 0, and is -1 for none.
    ProfilePlayerGroup(Ref<Player> player, int rank, int eloRating, int cup0Medals, int cup1Medals, int cup2Medals);

private:
    void initialize() override;
    void draw() override;
    [[nodiscard]] double ratingBlockWidth() const;
    void placeRatingBlock(double left, double blockWidth, double height);
    void coverWithButtons(double blockWidth, double avatarLeft, double gap, double height);

    Ref<Player> player_;
    int rank_;
    ui::ObjectPtr background_;
    ui::ObjectPtr symbol_;
    Ptr<ui::Label> rating_;
    Ptr<ui::Label> rankLabel_;
    Ptr<ui::Button> rankingsBtn_;
    ui::ControlPtr avatar_;
    Ptr<ui::Button> customizeBtn_;
    /// Gold, silver, bronze.
    std::vector<ui::ControlPtr> medals_;
};

} // namespace brivio
