/*
 * Declares the banner's sizes, orientations and control object. Each setter stores its value and
 * sends it to the native side in the same expression. Position and size getters prefer the native
 * answer and use the stored value only where there is no native side.
 */
#pragma once

#include "game/mopub/MoPubContext.h"
#include "game/mopub/MoPubEvent.h"

#include <QPoint>
#include <QSize>

namespace brivio {

// The values are the ids that the native side knows.
enum class MoPubSize { banner = 1, mediumRectangle, leaderboard, wideSkyscraper };
// Sent to the native side as a number counted from 0, so the order of the entries matters.
enum class MoPubNativeAdOrientation { any, portrait, landscape };

/// A banner, for one load and one display. It dispatches MoPubEvent's. Lengths are native pixels.
class MoPubBanner : public runtime::EventDispatcher {
public:
    MoPubBanner(QString adUnitId, MoPubSize size);

    [[nodiscard]] const QString& adUnitId() const { return adUnitId_; }
    // The assignment inside the argument list stores the id and passes on the stored value.
    void setAdUnitId(const QString& id) { context_.call("mopub_setAdUnitId", {adUnitId_ = id}); }
    [[nodiscard]] bool autorefresh() const { return autorefresh_; }
    void setAutorefresh(bool isOn) { context_.call("mopub_setAutorefresh", {autorefresh_ = isOn}); }
    [[nodiscard]] bool testing() const { return testing_; }
    void setTesting(bool isOn) { context_.call("mopub_setTestMode", {testing_ = isOn}); }
    [[nodiscard]] MoPubNativeAdOrientation nativeAdsOrientation() const { return orientation_; }
    void setNativeAdsOrientation(MoPubNativeAdOrientation orientation);
    /// Nothing once the native side has been given a width or a height.
    [[nodiscard]] std::optional<MoPubSize> size() const { return size_; }
    void setSize(MoPubSize size);

    [[nodiscard]] int x() const { return length("mopub_getPositionX", position_.x()); }
    [[nodiscard]] int y() const { return length("mopub_getPositionY", position_.y()); }
    [[nodiscard]] int width() const { return length("mopub_getWidth", pixels_.width()); }
    [[nodiscard]] int height() const { return length("mopub_getHeight", pixels_.height()); }
    // No creative size is kept locally, so this is 0 without a native side.
    [[nodiscard]] int creativeWidth() const { return length("mopub_getCreativeWidth", 0); }
    [[nodiscard]] int creativeHeight() const { return length("mopub_getCreativeHeight", 0); }
    // The converted whole number is both stored and sent, so the two cannot differ by a fraction.
    void setX(double x) { context_.call("mopub_setPositionX", {position_.rx() = toInt(x)}); }
    void setY(double y) { context_.call("mopub_setPositionY", {position_.ry() = toInt(y)}); }
    // The new length is stored before resize() runs, which keeps the getter right without a native
    // side.
    void setWidth(int width) { resize("mopub_setWidth", pixels_.rwidth() = width); }
    void setHeight(int height) { resize("mopub_setHeight", pixels_.rheight() = height); }

    void load() { context_.call("mopub_loadBanner"); }
    void show() { context_.call("mopub_showBanner"); }
    void remove() { context_.call("mopub_removeBanner"); }
    void dispose();

private:
    // Asks the named native function, or returns the second argument where there is no native
    // side.
    [[nodiscard]] int length(const char* function, int withoutNativeSide) const;
    void resize(const char* function, int length);
    void onStatus(const MoPubContext::Status& status);
    void onActivate();

    QString adUnitId_;
    // Must stay declared before autorefresh_, whose initial value is read from this context;
    // members are initialised in declaration order.
    MoPubContext context_;
    std::optional<MoPubSize> size_;
    MoPubNativeAdOrientation orientation_ = MoPubNativeAdOrientation::any;
    QPoint position_;
    // Starts with the pixel size of the constructor's named size.
    QSize pixels_;
    bool autorefresh_;
    bool testing_ = false;
    // Set by a click and cleared by the next activation.
    bool wasClicked_ = false;
};

} // namespace brivio
