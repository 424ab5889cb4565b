#pragma once

#include "game/model/BackendError.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"

namespace brivio {

/// The strip that appears above a list when it is pulled down, and asks for a refresh when it is let go.
class PullToRefresh : public ui::Control {
public:
    PullToRefresh(ui::Scroller& scroller, std::function<void()> onRefresh);

    /// Puts a new strip beneath the scroller's content, and lets even a short list be pulled.
    static display::Ptr<PullToRefresh> attach(ui::Scroller& scroller, std::function<void()> onRefresh);

    /// To be called when the refresh has ended, well or badly.
    void refreshComplete();
    /// A failure callback that ends the refresh first.
    [[nodiscard]] FailureCallback completingThen(FailureCallback onFailure);

private:
    void initialize() override;
    void draw() override;
    void onRemovedFromStage() override;

    void beginDrag();
    void followScroll();
    void endDrag();
    void openGap();
    void slideBack();
    void showOnly(const display::Ptr<ui::Label>& label) const;
    [[nodiscard]] double visibleHeight() const { return clipRect()->height(); }
    void setVisibleHeight(double height);

    ui::Scroller& scroller_;
    std::function<void()> onRefresh_;
    display::Ptr<ui::Label> pullLabel_;
    display::Ptr<ui::Label> releaseLabel_;
    display::Ptr<ui::Label> refreshingLabel_;
    /// The scroller's top padding without the gap, for as long as the gap is open or closing.
    std::optional<double> restingPadding_;
    display::Animation slideBack_;
    std::optional<runtime::Millis> lastRefresh_;
    bool isDragging_ = false;
    bool isPastThreshold_ = false;
    bool isRefreshing_ = false;
};

} // namespace brivio
