/*
 * Keeps a count of events and a has-answered flag in a local store and shows the rating dialog on
 * request. The caller checks hasMetConditions() and then calls showRateDialog(), which does not
 * check it itself. Rating and declining set the flag; choosing later only sends its event, so the
 * conditions stay met.
 */
#include "platform/kits/RatingKit.h"

#include "platform/amf/Json.h"
#include "platform/kits/KitDialog.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Http.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/UrlOpener.h"

namespace kits {

namespace {

const runtime::Logger logger{"RatingKit"};

constexpr auto EVENTS = "events";
constexpr auto HAS_ANSWERED = "hasAnswered";

runtime::LocalStore& store()
{
    return runtime::LocalStore::open("kits/rating");
}

// Writes through to the store at once. A failed save is logged and the caller carries on.
void remember(const char* key, amf::Value value)
{
    store().data()[key] = std::move(value);
    if (!store().flush())
        logger.warn("Could not save '{0}'.", key);
}

} // namespace

RatingKit& RatingKit::instance()
{
    static RatingKit kit;
    return kit;
}

bool RatingKit::isSupported()
{
    return runtime::Device::current().isPhoneOrTablet();
}

void RatingKit::userDidSignificantEvent()
{
    remember(EVENTS, amf::integerOf(store().get(EVENTS)) + 1);
}

void RatingKit::reset()
{
    // A refusal is in the log; the rater then asks again from the old counts.
    std::ignore = store().clear();
}

bool RatingKit::hasMetConditions() const
{
    // An answer outweighs any count. With a threshold of 3, a stored count of 2 is too few and 3
    // is enough.
    return !store().get(HAS_ANSWERED).isTruthy()
        && amf::integerOf(store().get(EVENTS)) >= settings.significantEventsUntilPrompt;
}

void RatingKit::showRateDialog()
{
    const auto dialog =
        display::make<KitDialog>(Phrase{"App store", "Boutique d’applis"}, settings.title, settings.message);
    dialog->addButton({settings.rateLabel, [this] { rate(); }});
    dialog->addButton({settings.declineLabel, [this] { decline(); }});
    dialog->open({settings.laterLabel, [this] { dispatchEventWith(SELECTED_LATER); }});
    // Posted, so that a listener added just after showRateDialog() returns still hears it.
    runtime::post(this, [this] { dispatchEventWith(DIALOG_DISPLAYED); });
}

void RatingKit::rate()
{
    const bool isIos = runtime::Device::current().kind == runtime::DeviceKind::Ios;
    // Recorded before the store page opens and before listeners run, so hasMetConditions() is
    // already false for them.
    remember(HAS_ANSWERED, true);
    // Every kind of device other than iOS gets the Android id.
    runtime::UrlOpener::open(settings.storeUrl
                             + runtime::percentEncoded(isIos ? settings.iosAppId : settings.androidAppId));
    dispatchEventWith(SELECTED_RATE);
}

void RatingKit::decline()
{
    remember(HAS_ANSWERED, true);
    dispatchEventWith(SELECTED_DECLINE);
}

} // namespace kits
