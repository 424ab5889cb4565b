#pragma once

#include "game/mopub/MoPubContext.h"
#include "game/mopub/MoPubEvent.h"

namespace brivio {

/// A full-screen advert slot, which serves one advert after another. It dispatches MoPubEvent's.
class MoPubInterstitial : public runtime::EventDispatcher {
public:
    explicit MoPubInterstitial(QString adUnitId);

    [[nodiscard]] const QString& adUnitId() const { return adUnitId_; }
    [[nodiscard]] bool isReady() const { return context_.flag("mopub_getInterstitialReady"); }
    [[nodiscard]] bool testing() const { return testing_; }
    void setTesting(bool testing);

    void load() { context_.call("mopub_loadInterstitial"); }
    /// When true, exactly one AD_CLOSED follows: on the native side's word or the application's next activation.
    bool show();
    void dispose();

private:
    void onStatus(const MoPubContext::Status& status);
    void close();

    QString adUnitId_;
    MoPubContext context_;
    bool testing_ = false;
    bool isDisplayed_ = false;
};

} // namespace brivio
