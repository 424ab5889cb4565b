/*
 * Answers the calls of advert extensions with local cards. Each context registers its functions by
 * name in its constructor and reports back through status events. Loading is a short timer, after
 * which AdNetworks::hasAdverts decides between the loaded and the failed status. Showing builds a
 * card from AdCards, and in the mopub contexts its handlers send the later statuses.
 */
#include "platform/kits/AdNetworks.h"

#include "platform/amf/Json.h"
#include "platform/display/Stage.h"
#include "platform/kits/AdCards.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timer.h"

namespace kits {

using amf::Array;
using runtime::DeviceKind;

namespace {

constexpr runtime::Millis LOAD_TIME{300};

/// Device pixels per point: the stand-in device's portrait screen is 320 points wide, as a phone's is.
double density()
{
    // A screen 640 pixels wide gives 2. Finished as a floating-point division, so widths that are
    // no multiple of 320 keep their fraction.
    return runtime::Device::current().screenSize.width() / 320.0;
}

/// Made up, and the same on every device.
auto identifierOn(DeviceKind kind, const char* identifier)
{
    // The device is looked up at each call, not when the function is defined. On another kind of
    // device the answer is an empty value.
    return [=] { return runtime::Device::current().kind == kind ? amf::Value(identifier) : amf::Value(); };
}

class Network : public ExtensionContext {
public:
    Network()
    {
        accept({"mopub_trackConversion", "mopub_setKeywords"});
        define("mopub_init", [this] { dispatchStatus("log", "Showing local adverts."); });
        define("mopub_getAdScaleFactor", density);
        define("mopub_getAppleIDFA", identifierOn(DeviceKind::Ios, "00000000-0000-0000-0000-0000000010CA"));
        define("mopub_getAndroidId", identifierOn(DeviceKind::Android, "00000000000010ca"));
        define("mopub_getAndroidIMEI", [] { return amf::Value(); });
        define("mopub_getAndroidAdvertisingId",
               identifierOn(DeviceKind::Android, "00000000-0000-0000-0000-00000000ad1d"));
    }
};

class Interstitial : public ExtensionContext {
public:
    Interstitial()
    {
        accept({"mopub_setInterstitialTestMode"});
        // Only whether a unit was given is remembered; without one, load() ends in the failed
        // status even when there are adverts.
        define("mopub_initialiseInterstitial", [this](const Array& unit) { hasUnit_ = unit.at(0).isTruthy(); });
        define("mopub_getInterstitialReady", [this] { return isReady_; });
        define("mopub_loadInterstitial", [this] { load(); });
        define("mopub_showInterstitial", [this] { return show(); });
        define("mopub_disposeInterstitial", [this] { endLifetime(); });
    }

private:
    void load()
    {
        // Loading again within the 300 milliseconds restarts the wait, so the two calls produce
        // one status.
        loading_.stop();
        loading_ = runtime::Timer::after(LOAD_TIME, this, [this] {
            isReady_ = hasUnit_ && AdNetworks::hasAdverts;
            dispatchStatus({}, isReady_ ? "interstitialLoaded" : "interstitialFailedToLoad");
        });
    }

    bool show()
    {
        // Showing uses up the loaded advert: a second call returns false and sends nothing until
        // another load succeeds.
        if (!std::exchange(isReady_, false))
            return false;
        // The card is not kept here and may still be open when this context ends, so its handlers,
        // which use this context, go through bind().
        showInterstitialCard(bind([this] { dispatchStatus({}, "interstitialClicked"); }),
                             bind([this] { dispatchStatus({}, "interstitialClosed"); }));
        dispatchStatus({}, "interstitialShown");
        return true;
    }

    runtime::Timer loading_;
    bool hasUnit_ = false;
    bool isReady_ = false;
};

class Banner : public ExtensionContext {
public:
    Banner()
    {
        accept({"mopub_setAdUnitId", "mopub_setAutorefresh", "mopub_setTestMode", "mopub_lockNativeAdsToOrientation"});
        define("mopub_initialiseBanner", [this](const Array& arguments) { setFormat(arguments.at(1)); });
        define("mopub_setSize", [this](const Array& arguments) { setFormat(arguments.at(0)); });
        // Position and size are passed as references to the members' own fields, so the getters
        // and setters defined for them work directly on what placeCard() reads.
        defineLength("PositionX", position_.rx());
        defineLength("PositionY", position_.ry());
        defineLength("Width", size_.rwidth());
        defineLength("Height", size_.rheight());
        define("mopub_getCreativeWidth", [this] { return creative_.width(); });
        define("mopub_getCreativeHeight", [this] { return creative_.height(); });
        define("mopub_loadBanner", [this] { runtime::Timer::after(LOAD_TIME, this, &Banner::finishLoading); });
        define("mopub_showBanner", [this] { show(); });
        define("mopub_removeBanner", [this] { remove(); });
        define("mopub_disposeBanner", [this] { endLifetime(); });
    }

private:
    void defineLength(const QString& name, int& length)
    {
        // "Width" yields mopub_getWidth and mopub_setWidth. Setting a length also moves or resizes
        // a card that is already on show.
        define("mopub_get" + name, [&length] { return length; });
        define("mopub_set" + name, [this, &length](const Array& arguments) {
            length = amf::integerOf(arguments.at(0));
            placeCard();
        });
    }

    void setFormat(const amf::Value& id)
    {
        constexpr std::array<QSize, 4> formats{{{320, 50}, {300, 250}, {728, 90}, {160, 600}}};
        // Formats are numbered from 1, so 2 means 300 by 250; a number outside 1 to 4 makes at()
        // throw. Any width and height set before are replaced.
        size_ = format_ = formats.at(amf::integerOf(id) - 1);
    }

    /// The creative is the format at the screen's density, and never wider than the screen.
    void finishLoading()
    {
        // At density 2 the screen is 640 wide: 320 by 50 becomes 640 by 100, while 728 by 90 is
        // held to a factor of 640 / 728 and becomes 640 by 79. A failed load leaves the previous
        // creative size.
        if (AdNetworks::hasAdverts)
            creative_ = format_ * std::min(density(), density() * 320 / format_.width());
        dispatchStatus({}, AdNetworks::hasAdverts ? "bannerLoaded" : "bannerFailedToLoad");
    }

    void show()
    {
        // Removing the old card first means that showing twice leaves one banner. Index 0 then
        // puts the new one beneath whatever else is in the overlay.
        remove();
        card_ = makeBannerCard(bind([this] { dispatchStatus({}, "bannerAdClicked"); }));
        display::stage().overlay().addChildAt(card_, 0);
        placeCard();
    }

    void remove()
    {
        // card_ is emptied before the card is disposed, so code that runs during disposal already
        // finds no banner here.
        if (card_)
            std::exchange(card_, nullptr)->dispose();
    }

    void placeCard()
    {
        if (!card_)
            return;
        card_->setPosition(position_);
        card_->setSize(size_);
    }

    QPoint position_;
    QSize format_;
    QSize size_;
    QSize creative_{0, 0};
    ui::ControlPtr card_;
};

class SecondNetwork : public ExtensionContext {
public:
    SecondNetwork()
    {
        accept({"ogury_Start"});
        define("ogury_ServeAd", [this] { serve(); });
    }

private:
    void serve()
    {
        // The order matters: hasServed_ is set only if there are adverts, so a request refused for
        // lack of them does not use up the single advert this context serves.
        if (!AdNetworks::hasAdverts || std::exchange(hasServed_, true))
            return dispatchStatus("OguryEvent.NoAd");
        // Both handlers are empty, so clicking or closing this card sends no status.
        showInterstitialCard([] {}, [] {});
        dispatchStatus("OguryEvent.AdServed");
    }

    bool hasServed_ = false;
};

} // namespace

std::shared_ptr<ExtensionContext> AdNetworks::createContext(const QString& type)
{
    if (type == "banner")
        return std::make_shared<Banner>();
    if (type == "interstitial")
        return std::make_shared<Interstitial>();
    // Every type other than the two above gets the general context, with no error for an unknown
    // name.
    return std::make_shared<Network>();
}

std::shared_ptr<ExtensionContext> AdNetworks::createSecondNetwork()
{
    return std::make_shared<SecondNetwork>();
}

} // namespace kits
