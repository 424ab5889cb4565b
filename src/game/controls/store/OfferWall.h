#pragma once

#include "game/model/BackendError.h"
#include "platform/display/Texture.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/Panel.h"

namespace brivio {

class NativeAd;

/// The full-screen list of free coins or tickets: a rewarded video when one is ready, then the service's offers.
class OfferWall : public ui::Panel {
public:
    struct Kind;

    /// For those who lead here. Opening does not ask it.
    [[nodiscard]] static bool canBeShown();
    static void showCoinsOfferwall(Callback onClose = {});
    static void showCoinsAlertOfferwall(Callback onClose = {});
    static void showTicketsOfferwall(Callback onClose = {});

    OfferWall(const Kind& kind, Callback onClose);

    /// As its back button and the back key do.
    void close();

private:
    void initialize() override;
    void showOffers(const RefList<NativeAd>& offers);
    void showRows();
    void showEmptyMessage();
    [[nodiscard]] ui::RowData offerRow(const Ref<NativeAd>& offer);
    [[nodiscard]] ui::Ptr<ui::Button> rewardButton(int amount, Callback onTriggered) const;
    void proposeVideo();
    void playVideo();
    void replaceVideo();
    void log(const char* event) const;

    const Kind& kind_;
    Callback onClose_;
    ui::ControlPtr loading_;
    ui::Ptr<ui::GroupedList> list_;
    std::optional<ui::RowData> videoRow_;
    std::vector<ui::RowData> offerRows_;
    display::TexturePtr videoIcon_;
    bool isVideoPending_ = false;
};

} // namespace brivio
