#pragma once

#include "game/controls/home/HomeRow.h"
#include "game/data/HeadsUps.h"
#include "platform/display/SwipeRecognizer.h"
#include "platform/ui/Label.h"

namespace brivio {

class Avatar;
class HeadsUpScoreDisplayer;

/// What a heads-up's row shows, and what its buttons do.
struct HeadsUpRow {
    Ref<HeadsUpGame> headsUp;
    /// Null until the game has a second player.
    Ref<Player> opponent;
    int opponentScore = 0;
    int playerScore = 0;
    HeadsUpState state = HeadsUpState::WAITING;
    Callback onPlayCallback;
    Callback onGiveUpCallback;
    Callback onNudgeCallback;
    bool isLastItem = false;

    /// As the current player sees the game, without callbacks: while the results of the game before it are unseen,
    /// the row shows that game's scores, so as not to give its outcome away.
    [[nodiscard]] static HeadsUpRow scored(const Ref<HeadsUpGame>& game, HeadsUpState state);
};

/// One series in the heads-up tab. A swipe swaps its button for the one that gives up, and back.
class HomeHeadsUpDisplayer : public HomeRow {
public:
    HomeHeadsUpDisplayer();

    void setData(const HeadsUpRow& row);

private:
    void draw() override;
    void showOpponent(const Ref<Player>& opponent);
    void showAccessory(bool isGivingUp) const;
    void swiped() const;
    void placeScores(const QRectF& room) const;
    [[nodiscard]] ui::ObjectPtr addButton(const char* style, Callback HeadsUpRow::*action);

    HeadsUpRow row_;
    Ptr<Avatar> avatar_;
    Ptr<ui::Label> opponentName_;
    ui::ObjectPtr playerName_;
    Ptr<HeadsUpScoreDisplayer> opponentScore_;
    Ptr<HeadsUpScoreDisplayer> playerScore_;
    ui::ObjectPtr splitter_;
    ui::ObjectPtr playBtn_;
    ui::ObjectPtr waitingMark_;
    ui::ObjectPtr nudgeBtn_;
    ui::ObjectPtr giveUpBtn_;
    display::SwipeRecognizer swipe_;
};

} // namespace brivio
