#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

class TwoPlayersVersus;

struct VersusGroupOptions {
    bool showTimes = false;
    /// Gives the opponent an add-as-friend button.
    std::function<void()> onAddAsFriend;
};

/// The header of a heads-up or a challenge: the opponent against the player, over the theme and the stake.
/// Its owner gives it a width.
class TwoPlayersVersusGroup : public ui::Control {
public:
    explicit TwoPlayersVersusGroup(const Ref<TwoPlayersGame>& game, const VersusGroupOptions& options = {});

    /// That player's replay has ended: shows the time, and the win if it is theirs.
    void endReached(const Ref<Player>& player);
    void hideAddAsFriendButton();
    void hideGameType(double delay, double duration);

    // Of the players alone, as of the last layout.
    [[nodiscard]] double getVersusVisibleHeight() const;
    [[nodiscard]] double getVersusVisiblePaddingTop() const;
    /// The middle of the versus sign, in the group's coordinates.
    [[nodiscard]] QPointF versusCenter() const;

private:
    void draw() override;

    Ref<Player> winner_;
    Ptr<TwoPlayersVersus> versus_;
    ui::ControlPtr gameType_;
};

} // namespace brivio
