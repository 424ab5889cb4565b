/*
 * Shows a loading dialog, requests the interstitial once the screen has slid in, and moves the
 * flow forward when the advert reports back.
 */
#include "game/screens/AdsInterstitialScreen.h"

#include "game/Design.h"
#include "game/ads/Ads.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

void AdsInterstitialScreen::initialize()
{
    setLayout(ui::AnchorLayout());
    addAnchored(make<LoadingDialog>(QString(), LoadingDialog::ROTATING_LIGHT), ui::Anchors::centered());
    Screens::whenSlidIn(bind(&AdsInterstitialScreen::showAdvert));
}

void AdsInterstitialScreen::showAdvert()
{
    const auto proceed = bind(&AdsInterstitialScreen::moveOn);
    App::addEventListener(AppEvent::INTERSTITIAL_CANCELLED, this, &AdsInterstitialScreen::moveOn);
    Ads::showGameInterstitial({}, proceed, proceed);
}

void AdsInterstitialScreen::moveOn()
{
    // Both callbacks and the cancel event lead here. The flag lets only the first one through,
    // since a second would move the flow twice.
    if (!std::exchange(hasMovedOn_, true))
        ScreenManager::moveFrom(*this, ScreenManager::Step::Forward);
}

} // namespace brivio
