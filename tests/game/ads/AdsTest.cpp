/*
 * Drives the advert code with fake native extensions in place of the advert networks. A test sets
 * the settings, the player and the fake's answers, calls Ads, and has the fake report events such
 * as a failed load; callbacks made by note write the results into outcomes, whose order is part of
 * the check. The offer wall tests work over the fake backend instead: fetch sends a request, the
 * test answers it, and the offers land in the same outcomes.
 */
#include "game/ads/Ads.h"
#include "game/AppParams.h"
#include "game/ads/AdUnit.h"
#include "game/ads/natives/supersonic/SupersonicNativeAdsProvider.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/event/AppEvent.h"
#include "game/model/StatCriteria.h"
#include "game/mopub/MoPub.h"
#include "game/ogury/Ogury.h"
#include "game/settings/Deployment.h"
#include "game/support/GameFixture.h"
#include "game/support/Outside.h"
#include "platform/runtime/Lifecycle.h"

namespace brivio {

namespace {

using testing::ElementsAre;

/// Ann on Android, with just enough turns played to see adverts.
class AdsTest : public SignedInFixture {
protected:
    AdsTest()
    {
        useDevice(runtime::DeviceKind::Android);
        useCachedLocale();
        const amf::Map settings{{"MINIMUM_TURNS_FOR_ADS", 2},
                                {"ADS_GAMES_INTERVAL", 3},
                                {"ENABLE_HOME_BANNER", "true"},
                                {"INMOBI_TURNS_PLAYED_CAP", 9},
                                {"WITH_OGURY_ADS", "true"}};
        for (const auto& [key, value] : settings)
            configure(key, value);
        AchievementsProgress::getOrCreatePlayerStatCriteriaProgress(StatCriteria::PLAY_TURNS)->progress = 2;
        Ads::init(false);
    }

    // The fakes are told apart by the order in which they were made: the first receives the
    // keywords, the second the game interstitials. A banner's own fake comes later, so its test
    // takes native.back() after asking for the banner.
    [[nodiscard]] FakeExtension& network() const { return *native[0]; }
    [[nodiscard]] FakeExtension& game() const { return *native[1]; }
    void loadGameAdvert() const
    {
        game().results = {{"mopub_getInterstitialReady", true}, {"mopub_showInterstitial", true}};
    }
    [[nodiscard]] Callback note(const char* entry)
    {
        return [this, entry] { outcomes << entry; };
    }

    // Member initialisers run before the constructor's body, so the fakes are installed by the
    // time Ads::init is called there.
    std::vector<std::shared_ptr<FakeExtension>>& native = FakeExtension::install();
};

TEST_F(AdsTest, WhoSeesAnAdvertAfterWhichGame)
{
    // Times go to the players in the order listed: ann takes 5000 in {ann, bob} and 6000 in {bob,
    // ann}. The two finished heads-ups differ in that order alone, and the advert is due where ann
    // played second.
    const auto finished = [](auto game) { return play(*game, {5000, 6000}), game; };
    const std::pair<Ref<Game>, bool> cases[] = {
        {nullptr, false},
        {aTournament({ann, bob}, step(0, 0, 0)), true},
        {aHeadsUp("h", {ann, bob}), true},
        {finished(aHeadsUp("h", {ann, bob})), false},
        {finished(aHeadsUp("h", {bob, ann})), true},
        {aChallenge("c", {ann}), true},
        {aChallenge("c", {ann, bob}), false},
        {aChallenge("c", {bob, ann}), true},
    };
    for (int index = 0; const auto& [played, isDue] : cases)
        EXPECT_EQ(Ads::shouldShowGameInterstitial(played), isDue) << index++;

    ann->isPremium = true;
    EXPECT_FALSE(Ads::playerCanSeeHomeBanner());
    ann->isPremium = false;
    // Two turns are now one too few, so the fetch fails without a report from the network.
    configure("MINIMUM_TURNS_FOR_ADS", 3);
    Ads::fetchNextGameInterstitial(note("fetched"), note("failed"));
    EXPECT_THAT(outcomes, ElementsAre("failed"));
}

TEST_F(AdsTest, NoPlayerCountsAsNoTurns)
{
    GameData::logout();
    EXPECT_FALSE(Ads::playerCanSeeHomeBanner());
    // Zero turns meet a minimum of 0, so the banner is fetched even with nobody signed in, and the
    // keywords begin with 0.
    configure("MINIMUM_TURNS_FOR_ADS", 0);
    Ads::fetchHomeBanner();
    const amf::Array keywords = network().lastArguments["mopub_setKeywords"];
    EXPECT_EQ(amf::Value(keywords).toString(), "0,null,null,fre,m_device,Android phone,null");
}

TEST_F(AdsTest, TheIntervalCountsEveryGameAndWaitsForAnAdvert)
{
    loadGameAdvert();
    // A braced list is evaluated from left to right, so these are games one, two and three, and
    // with an interval of 3 the third is due.
    EXPECT_THAT((std::array{Ads::ensureCanShowGameInterstitial(), Ads::ensureCanShowGameInterstitial(),
                            Ads::ensureCanShowGameInterstitial()}),
                ElementsAre(false, false, true));
    Ads::showInterstitialGame();
    // With no advert ready the answer is no, but the interval stays reached, so the next game
    // after a load is due at once.
    game().results.clear();
    EXPECT_FALSE(Ads::ensureCanShowGameInterstitial());
    loadGameAdvert();
    EXPECT_TRUE(Ads::ensureCanShowGameInterstitial());
    // Showing one makes the next game wait, though the fake still says that an advert is ready.
    Ads::showGameInterstitial({});
    EXPECT_FALSE(Ads::ensureCanShowGameInterstitial());
}

TEST_F(AdsTest, ALoadIsTriedFourTimes)
{
    Ads::fetchNextGameInterstitial(note("fetched"), note("failed"));
    Ads::displayHomeBanner(note("displayed"), note("removed"));
    FakeExtension& banner = *native.back();
    // The first load and three retries make four; the fourth failure ends the attempts and calls
    // back once.
    for (int attempt = 0; attempt < 4; ++attempt) {
        game().report({}, "interstitialFailedToLoad");
        banner.report({}, "bannerFailedToLoad");
    }
    EXPECT_THAT(outcomes, ElementsAre("failed", "removed"));
    EXPECT_EQ(game().calls.count("mopub_loadInterstitial"), 4);
    EXPECT_EQ(banner.calls.count("mopub_loadBanner"), 4);
    EXPECT_EQ(banner.calls.last(), "mopub_disposeBanner");
}

TEST_F(AdsTest, AnInterstitialClosesOnceOrFailsWhenItWasNeverSeen)
{
    const auto closed = listenTo(AppEvent::INTERSTITIAL_CLOSED);
    loadGameAdvert();
    Ads::showGameInterstitial(note("closed"), note("shown"), note("failed"));
    game().report({}, "interstitialShown");
    EXPECT_TRUE(Ads::isGameInterstitialDisplayed());
    runtime::Lifecycle::events().dispatchEventWith(runtime::Lifecycle::ACTIVATE);
    game().report({}, "interstitialClosed");
    // After 0.24 seconds nothing has been noted yet, not even the showing; the next step takes the
    // wait past a quarter of a second.
    animate(0.24);
    EXPECT_THAT(outcomes, ElementsAre());
    animate(0.02);

    Ads::showGameInterstitial(note("closed"), note("shown"), note("failed"));
    // No interstitialShown came for this second advert, so its close counts as a failure and sends
    // no further INTERSTITIAL_CLOSED.
    game().report({}, "interstitialClosed");
    Ads::showIncentiveInterstitial(note("rewarded without a video"));
    animate(1);
    EXPECT_THAT(outcomes, ElementsAre("shown", "closed", "failed", "rewarded without a video"));
    EXPECT_EQ(closed->size(), 1U);
}

TEST_F(AdsTest, TheSecondNetworkIsNotAskedForAPremiumPlayer)
{
    Ogury::log.logger = nullptr;
    Ogury::start();
    Ogury::start();
    Ads::tryToServeOguryAd();
    ann->isPremium = true;
    Ads::tryToServeOguryAd();
    EXPECT_THAT(native.back()->calls, ElementsAre("ogury_Start", "ogury_ServeAd"));
}

TEST_F(AdsTest, UnitsFollowThePresetAndTheDevice)
{
    Deployment::current().adUnitIds = {{"PROD.BANNER_HOME.ANDROID.TABLET.FRENCH", "wide"}};
    runtime::Device::current().dpi = 100;
    AdUnit::init();
    EXPECT_EQ(AdUnit::getAdUnitIdForAdsType(MopubAdUnit::BANNER_HOME), "wide");

    AppParams::choosePreset("PRESET_TEST_SCREEN");
    useDevice(runtime::DeviceKind::Ios);
    runtime::Device::current().dpi = 100;
    AdUnit::init();
    EXPECT_EQ(AdUnit::getAdUnitIdForAdsType(MopubAdUnit::BANNER_HOME), "local.TEST.BANNER_HOME.IOS.PHONE");
    EXPECT_EQ(AdUnit::getAdUnitIdForAdsType(MopubAdUnit::INTERSTITIAL_INCENTIVE), "");
    // Repeats are dropped, as is Cars, and case counts: gamer goes, Gamer stays.
    EXPECT_THAT(MoPubKeywords().setInMobiInterests({"Tech", "Tech", "Cars", "gamer", "Gamer"}),
                ElementsAre("Tech", "Gamer"));
}

class OffersTest : public SignedInFixture {
protected:
    void fetch()
    {
        ann->createdAt = at(0);
        // The provider is a temporary, gone by the end of this statement, while the answer comes
        // later; the callback writes into the fixture, which outlives both.
        SupersonicNativeAdsProvider(device, "prod").fetchOfferwallAds("coins", [this](const NativeAds& ads) {
            offers = ads;
            outcomes << joined(ads);
        });
        wait(0);
    }

    SupersonicDevice device{"android", "4.4", {.androidId = "secret-id"}, "A&B phone", "BE", "FR"};
    NativeAds offers;
    LogRecorder log;
};

TEST_F(OffersTest, TheQueryKeepsItsOrderAndEncodesItsValues)
{
    fetch();
    // Values are percent-encoded, as A&B phone becomes A%26B%20phone, while the brackets in
    // deviceIds[AndroidId] stay as they are. The day of the month has no leading zero.
    EXPECT_EQ(
        sandbox.network->exchanges.at(0).request.url,
        "http://backend.test/offers/delivery/mobilePanel.php?applicationKey=local.coins.android.prod&deviceOs=android"
        "&deviceOSVersion=4.4&deviceIds[AndroidId]=secret-id&deviceModel=A%26B%20phone&applicationUserId=ann"
        "&applicationUserCreationDate=2024-03-6&pageSize=20&language=BE&custom_cluster=FR&format=json");
    backend.respond(
        {.status = 200, .body = R"({"response": {"offers": [{"rewards": "150", "iPhoneSegments": {"iPhoneSegment": {}},
        "creatives": [{"title": "Kite", "url": "file:///etc/passwd", "image": {}}]}]}})"});
    ASSERT_THAT(outcomes, ElementsAre("<SupersonicNativeAd[appName:Kite, rewardAmount:150]>"));
    // The offer is listed, but its link is a file and not a web page, so a click opens nothing.
    offers[0]->onAdClicked();
    EXPECT_THAT(sandbox.openedUrls, ElementsAre());
}

TEST_F(OffersTest, ADesktopAsksByItsPlayerAlone)
{
    // Without identifiers and a language, their parameters are left out of the address and not
    // sent empty.
    device = {"desktop", "Linux 6.1", {}, "Unknown", "", "UK"};
    fetch();
    EXPECT_EQ(sandbox.network->exchanges.at(0).request.url,
              "http://backend.test/offers/delivery/mobilePanel.php?applicationKey=local.coins.desktop.prod"
              "&deviceOs=desktop&deviceOSVersion=Linux%206.1&deviceModel=Unknown&applicationUserId=ann"
              "&applicationUserCreationDate=2024-03-6&pageSize=20&custom_cluster=UK&format=json");
}

TEST_F(OffersTest, EveryFailureIsAnEmptyList)
{
    for (const runtime::HttpResponse& response :
         {runtime::HttpResponse{},
          {500, "secret-id"},
          {200, "secret-id"},
          {200, R"({"response": {"offers": [{"creatives": [{"image": {}}]}]}})"}}) {
        fetch();
        backend.respond(response);
    }
    // These last two fetches end with an empty list before any request: six outcomes, but four
    // requests.
    device.identifiers = {};
    fetch();
    device.os = "";
    fetch();
    EXPECT_EQ(outcomes, QStringList(6, ""));
    EXPECT_EQ(backend.count(), 4);
    EXPECT_FALSE(log.text().contains("secret-id"));
}

} // namespace

} // namespace brivio
