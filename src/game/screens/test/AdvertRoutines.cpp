/*
 * Fills a test page with buttons that call the advert functions by hand and show the device
 * identifiers. The page first puts a sample player and a turn count into the shared game data,
 * then wires one button per call. Most buttons pass a callback that does nothing, so what an
 * advert call does shows in the advert itself and not on the page.
 */
#include "game/ads/Ads.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/data/Achievements.h"
#include "game/data/GameData.h"
#include "game/model/StatCriteria.h"
#include "game/mopub/MoPub.h"
#include "game/screens/test/TestData.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"

namespace brivio {

namespace {

constexpr int TURNS_THAT_ALLOW_ADVERTS = 10;

void ignore() { }

// The reader is a plain function pointer that runs on each press, so the alert shows the value as
// it is then. An identifier that is absent gives an alert with an empty message.
void addIdentifierButton(TestScreen& screen, const QString& title, OptionalText (*read)())
{
    screen.addButton(title,
                     [title, read] { AlertBlue::show(vec::Markup::escape(read().value_or("")), {.title = title}); });
}

void testAds(TestScreen& screen)
{
    GameData::player = testdata::standardCast().front();
    // Done while the page is built, so the turn count is in the cache before a button can be
    // pressed.
    Achievements::cacheProgress(
        make<PlayerStatCriteriaProgress>(StatCriteria::PLAY_TURNS, "", TURNS_THAT_ALLOW_ADVERTS));

    screen.addButton("Fetch next game interstitial", [] { Ads::fetchNextGameInterstitial(ignore); });
    screen.addButton("Show game interstitial", [] { Ads::showGameInterstitial(ignore); });
    screen.addButton("Fetch next incentive interstitial", [] { Ads::fetchNextIncentiveInterstitial(ignore); });
    screen.addButton("Show incentive interstitial", [] { Ads::showIncentiveInterstitial(ignore); });
    screen.addButton("display banner", [] { Ads::displayHomeBanner(ignore, ignore); });
    screen.addButton("Remove banner", [] { Ads::removeHomeBanner(); });
    addIdentifierButton(screen, "Apple IDFA", MoPub::getAppleIDFA);
    addIdentifierButton(screen, "Android AdvertisingID", MoPub::getAndroidAdvertisingId);
    addIdentifierButton(screen, "Android IMEI", MoPub::getAndroidIMEI);
    addIdentifierButton(screen, "Android ID", MoPub::getAndroidId);
}

} // namespace

TestRoutines advertRoutines()
{
    return {{"testAds", testAds}};
}

} // namespace brivio
