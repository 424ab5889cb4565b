#pragma once

#include "game/model/BackendError.h"
#include "game/mopub/MoPubInterstitial.h"

namespace brivio {

/// Loads and shows the adverts of one full-screen placement, and announces them on App's bus.
class MpInterstitial : public runtime::Owner {
public:
    static constexpr int MAX_LOAD_RETRY_ON_FAIL = 3;
    /// Seconds of drawing between an advert's news and the game's reaction.
    static constexpr double APP_RESUME_DELAY = 0.25;

    struct ShowCallbacks {
        Callback onClosed;
        Callback onCancelled;
        Callback onShown;
        /// It was not loaded, was refused, or closed before it was seen.
        Callback onFailure;
        Callback onClicked;
    };

    explicit MpInterstitial(const QString& adUnitId);

    [[nodiscard]] bool isFetched() const { return interstitial.isReady(); }
    [[nodiscard]] bool isOnScreen() const { return didShowInterstitial_ && !interstitalIsClosed_; }

    /// The callbacks replace those of a load in flight.
    void fetch(Callback onFetched, Callback onFailed);
    void show(ShowCallbacks callbacks);
    void dispose();

    MoPubInterstitial interstitial;

private:
    void load();
    void onFailedToLoad();
    void onShown();
    void onClosed();
    void onCancelled();
    void fail();
    void reportLater(runtime::EventType<> event, Callback callback);

    Callback onFetched_;
    Callback onFailed_;
    ShowCallbacks callbacks_;
    int retryCount_ = 0;
    bool didShowInterstitial_ = false;
    bool interstitalIsClosed_ = false;
};

} // namespace brivio
