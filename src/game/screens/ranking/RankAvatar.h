#pragma once

#include "game/Design.h"
#include "game/model/Player.h"
#include "platform/ui/Label.h"

namespace brivio {

/// A place in a ranking: its number, a crown on the podium, and the player's avatar, which leads to the profile.
class RankAvatar : public ui::Control {
public:
    static constexpr double GAP = 15;
    static constexpr double RANK_NUMBER_WIDTH = 75;
    static constexpr double CROWN_Y_OFFSET = -10;
    static constexpr std::array CROWN_CLASSES{"RankingCrown0Big", "RankingCrown1Big", "RankingCrown2Big"};

    /// The rank counts from 0.
    RankAvatar(Ref<Player> player, int rank);

    Ref<Player> player;

    [[nodiscard]] int rank() const { return rank_; }
    [[nodiscard]] const ui::Label& rankLabel() const { return *label_; }

private:
    void initialize() override;
    void draw() override;

    int rank_;
    ui::ObjectPtr crown_;
    Ptr<ui::Label> label_;
    ui::ControlPtr avatar_;
};

} // namespace brivio
