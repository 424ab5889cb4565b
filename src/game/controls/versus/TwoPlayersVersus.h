#pragma once

#include "game/controls/versus/VersusColumn.h"

namespace brivio {

/// Two players face to face. Their messages pop up by themselves; their times and the winner wait for the owner.
class TwoPlayersVersus : public ui::Control {
public:
    static constexpr double WIN_DURATION = 0.3;

    TwoPlayersVersus(const VersusSide& left, const VersusSide& right, const Ref<Player>& winner = {},
                     bool showLeftMessageFirst = true);

    void displayTime(const Ref<Player>& player);
    void win(double duration = WIN_DURATION);
    void hideAddAsFriendButton();

    /// Of what lies under the band of the messages, as of the last layout.
    [[nodiscard]] double getVisibleHeight() const;
    /// The middle of the versus sign, between the two faces.
    [[nodiscard]] QPointF versusCenter() const { return versus_->position(); }
    [[nodiscard]] static double getVisiblePaddingTop() { return dp(VersusColumn::CHAT_BUBBLE_MAX_HEIGHT); }

private:
    void draw() override;

    Ptr<VersusColumn> left_;
    Ptr<VersusColumn> right_;
    ui::ObjectPtr versus_;
};

} // namespace brivio
