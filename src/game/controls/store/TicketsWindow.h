#pragma once

#include "game/model/BackendError.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"

namespace brivio {

/// The ways to more tickets: waiting, the offer wall and asking friends.
class TicketsWindow : public ui::Panel {
public:
    static constexpr int TICKETS_FOR_INCENTIVE_AD = 1;

    /// Closing it runs one of the two callbacks, by whether the tickets cover the fee by then.
    static void show(int fee, Callback onEnoughTickets = {}, Callback onNotEnoughTickets = {});
    /// Pays for a watched video. `onOk` runs when the player closes the thanks.
    static void giveTicketsForFree(Callback onOk = {});

    TicketsWindow(int fee, Callback onEnoughTickets, Callback onNotEnoughTickets);

    /// Runs on closing, whatever the outcome.
    void addCompleteCallback(const Callback& callback);
    /// Null when the offer wall may not be shown.
    [[nodiscard]] const ui::Ptr<ui::Button>& freeBtn() const { return freeBtn_; }

private:
    void initialize() override;
    [[nodiscard]] QSizeF arrangeContent(const ui::Room& view) override;
    void addCountdown();
    void onTicketsChanged();
    void close();

    int ticketFee_;
    std::vector<Callback> onCloseWithEnoughTicketsCallbacks_;
    std::vector<Callback> onCloseWithoutEnoughTicketsCallbacks_;
    ui::ControlPtr moreInLbl_;
    ui::ControlPtr countdown_;
    ui::Ptr<ui::Button> freeBtn_;
    ui::ControlPtr waysTray_;
    bool isClosed_ = false;
};

} // namespace brivio
