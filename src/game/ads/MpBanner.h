#pragma once

#include "game/model/BackendError.h"
#include "game/mopub/MoPubBanner.h"
#include "platform/display/Animator.h"

#include <QSizeF>

namespace brivio {

/// Loads a banner, and slides it in and out at the bottom of the screen.
class MpBanner : public runtime::Owner {
public:
    static constexpr int MAX_LOAD_RETRY_ON_FAIL = 3;
    static constexpr double DEFAULT_ANIMATION_DURATION = 0.3;

    struct DisplayCallbacks {
        Callback onDisplayed;
        /// Runs on every removal from then on.
        Callback onRemoved;
        Callback onClicked;
    };

    MpBanner(QString adUnitId, bool isTablet);

    [[nodiscard]] bool isFetching() const { return state_ == State::Fetching; }
    [[nodiscard]] bool isFetched() const { return state_ == State::Fetched || isDisplayed(); }
    [[nodiscard]] bool isDisplayed() const { return state_ == State::Displayed; }
    /// In stage pixels; 0 x 0 unless it is displayed.
    [[nodiscard]] QSizeF getSize() const;

    void fetch();
    /// Ignored while it is displayed.
    void displayWhenFetched(DisplayCallbacks callbacks);
    void remove(double duration = DEFAULT_ANIMATION_DURATION);

private:
    enum class State { Idle, Fetching, Fetched, Displayed };

    void onLoaded();
    void onFailedToLoad();
    void display();
    void placeHidden();
    void slideOut(const std::shared_ptr<MoPubBanner>& banner, double duration);

    QString adUnitId_;
    bool isTablet_;
    std::shared_ptr<MoPubBanner> banner_;
    DisplayCallbacks callbacks_;
    display::Animation slideIn_;
    display::Animator clock_{this};
    State state_ = State::Idle;
    int retryCount_ = 0;
    bool displaysWhenFetched_ = false;
};

} // namespace brivio
