#pragma once

#include "game/controls/home/HomeListItem.h"
#include "game/model/FriendData.h"
#include "platform/display/SwipeRecognizer.h"
#include "platform/ui/Button.h"

namespace brivio {

/// A friend with one action, chosen from the heads-up that the player has with them: defy, nudge, wait or play. A
/// friend without a social-network account can be swiped to the delete button, and swiped back.
class FriendItemRenderer : public HomeListItem {
public:
    static constexpr auto DEFY_STATE = "DefyState";
    static constexpr auto DELETE_STATE = "DeleteState";
    static constexpr auto WAITING_STATE = "WaitingState";
    static constexpr auto NUDGE_STATE = "NudgeState";
    static constexpr auto PLAY_STATE = "PlayState";

    FriendItemRenderer();

    [[nodiscard]] const Ref<ListFriendData>& data() const { return data_; }
    /// The same record again changes nothing.
    void setData(const Ref<ListFriendData>& data);
    void setIndex(int index, int count);
    [[nodiscard]] int index() const { return index_; }

    /// The record's; empty without one.
    [[nodiscard]] QString state() const { return data_ ? data_->state : QString(); }
    void setState(const QString& state);
    /// Works the state out again from the heads-ups; a swipe toggles the delete state.
    void updateState(bool swiped = false);

private:
    void initialize() override;
    void draw() override;
    void onDispose() override;

    void rebuild();
    [[nodiscard]] QString socialName() const;
    [[nodiscard]] Ptr<ui::Button> actionButton(const QString& label, const QString& style,
                                               void (FriendItemRenderer::*action)());
    void defy();
    void remove();
    void nudge();
    void play();

    Ref<ListFriendData> data_;
    int index_ = -1;
    Ptr<ui::Control> actions_;
    Ptr<ui::Button> defyBtn_;
    Ptr<ui::Button> deleteBtn_;
    ui::ObjectPtr waitingImage_;
    Ptr<ui::Button> nudgeBtn_;
    Ptr<ui::Button> playBtn_;
    std::unique_ptr<display::SwipeRecognizer> swipe_;
};

} // namespace brivio
