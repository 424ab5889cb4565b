/*
 * Decides who may see adverts and drives the two interstitials, the home banner, Ogury and the
 * offer provider. An interstitial goes through three stages: fetch it, ask whether it should and
 * can be shown, then show it. The show methods for interstitials don't repeat the eligibility
 * checks, so callers must ask first; the banner methods that fetch or display do check. init comes
 * before everything else, because the placements take their ids from the table that AdUnit::init
 * fills.
 */
#include "game/ads/Ads.h"

#include "game/App.h"
#include "game/AppParams.h"
#include "game/ads/AdKeywords.h"
#include "game/ads/AdUnit.h"
#include "game/ads/MpBanner.h"
#include "game/ads/MpInterstitial.h"
#include "game/ads/natives/supersonic/SupersonicNativeAdsProvider.h"
#include "game/analytics/ConversionTracking.h"
#include "game/backend/Config.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/device/Device.h"
#include "game/event/AppEvent.h"
#include "game/localization/LocaleManager.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Player.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentGame.h"
#include "game/mopub/MoPub.h"
#include "game/ogury/Ogury.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"Ads"};

SupersonicNativeAdsProvider makeOfferProvider()
{
    using Request = SupersonicNativeAdsRequest;
    // Describes a fixed test device instead of the real one, and always uses the development
    // project. It takes both a debug build and the preset's switch.
    if (Device::isDebug() && AppParams::PRESET.DISPLAY_NATIVE_ADS_DEBUG)
        return {{Request::OS_IOS, "8.0", {.appleIDFA = "test"}, "iPhone 6", "fr", "fr"}, SupersonicProject::ENV_DEV};
    const SupersonicDevice device{
        .os = Device::isIos() ? Request::OS_IOS : (Device::isAndroid() ? Request::OS_ANDROID : Request::OS_DESKTOP),
        // A desktop's system text has no version of its own form.
        .osVersion = Device::getOsVersion().value_or(runtime::Device::current().os),
        .identifiers{
            .appleIDFA = MoPub::getAppleIDFA().value_or(""),
            .androidId = MoPub::getAndroidId().value_or(""),
            .androidIMEI = MoPub::getAndroidIMEI().value_or(""),
        },
        .model = Device::getDeviceInfo().model,
        .language = LocaleManager::country(),
        .cluster = LocaleManager::cluster(),
    };
    return {device, AppParams::PRESET.USE_DEV_ADS ? SupersonicProject::ENV_DEV : SupersonicProject::ENV_PROD};
}

// Each id is looked up once, at construction; running AdUnit::init again later would not change
// it.
struct Placements {
    MpInterstitial game{AdUnit::getAdUnitIdForAdsType(MopubAdUnit::INTERSTITIAL_GAME)};
    MpInterstitial incentive{AdUnit::getAdUnitIdForAdsType(MopubAdUnit::INTERSTITIAL_INCENTIVE)};
    MpBanner homeBanner{AdUnit::getAdUnitIdForAdsType(MopubAdUnit::BANNER_HOME), runtime::Device::current().isTablet()};
};

// Set by init and kept until the process ends, so Ogury stays off for the whole first session.
bool isFirstAppLaunch = false;
// Counts calls to ensureCanShowGameInterstitial since the last showGameInterstitial. It lives in
// memory only, so a restart begins at zero.
int adFreeGamesCount = 0;

// Built on first use, not during static initialization, when neither the ad unit table nor the
// device would be ready.
Placements& placements()
{
    static Placements all;
    return all;
}

bool isPremium()
{
    return GameData::player && GameData::player->isPremium;
}

// Without a player the turns count as 0, so the configured minimum alone keeps adverts away. With
// a minimum of 10, 9 turns are too few and 10 are enough.
bool playerCanSeeAds()
{
    const double turns = GameData::player ? AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS) : 0;
    return !isPremium() && turns >= Config::getInt(Ads::MINIMUM_TURNS_FOR_ADS) && AppParams::PRESET.DISPLAY_ADS;
}

/// Not when the first player comes back for the results: they have had theirs after their turn.
bool shouldDisplayAdAfterGame(const Ref<Game>& game)
{
    const Ref<Player>& player = GameData::player;
    if (std::dynamic_pointer_cast<TournamentGame>(game))
        return true;
    // Both conditions must hold to withhold the advert: the player has the first turn and there is
    // an opponent. A first turn with no opponent yet still brings one.
    if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game))
        return !(challenge->isFirstTurn(challenge->findTurn(player)) && challenge->getOpponent(player));
    if (std::dynamic_pointer_cast<HeadsUpGame>(game))
        return !(game->isFinished() && game->getPlayerIndex(player) == 0);
    // A new kind of game needs its own case above, or asking about it throws.
    throw Error("Unknown game type ! " + game->toString());
}

void updateKeywords()
{
    MoPub::setKeywords(currentAdKeywords());
}

// onFailed also runs when the player may not see adverts, so it doesn't always mean a network
// problem. An advert that is already loaded reports onFetched at once, with no second request. The
// keywords are refreshed just before a real fetch, so that it is targeted by the current state.
void preload(MpInterstitial& placement, Callback onFetched, Callback onFailed)
{
    if (!playerCanSeeAds())
        return callIfSet(onFailed);
    if (placement.isFetched())
        return callIfSet(onFetched);
    updateKeywords();
    placement.fetch(std::move(onFetched), std::move(onFailed));
}

void show(MpInterstitial& placement, MpInterstitial::ShowCallbacks callbacks)
{
    // Replaces any onClicked set by the caller, so clicks on both interstitials are tracked the
    // same way.
    callbacks.onClicked = ConversionTracking::sendClickEvent;
    placement.show(std::move(callbacks));
}

} // namespace

void Ads::init(bool isFirstLaunch)
{
    MoPub::log.sendTo("MoPub");
    MoPub::init();
    AdUnit::init();
    // Builds the placements now, after both inits above: their ids come from AdUnit's table.
    placements();
    if (isFirstLaunch)
        MoPub::trackConversion();
    // The lambda drops the event and lets both callbacks default to empty.
    App::addEventListener(AppEvent::TURN_STARTED, [] { fetchNextGameInterstitial(); });
    isFirstAppLaunch = isFirstLaunch;
}

void Ads::fetchNextGameInterstitial(Callback onFetched, Callback onFailed)
{
    preload(placements().game, std::move(onFetched), std::move(onFailed));
}

bool Ads::shouldShowGameInterstitial(const Ref<Game>& game)
{
    // The null check must stay ahead of shouldDisplayAdAfterGame, which throws for a game it can't
    // recognise and uses the pointer to say so.
    return playerCanSeeAds() && game && shouldDisplayAdAfterGame(game);
}

bool Ads::ensureCanShowGameInterstitial()
{
    // The increment stands first so that it happens on every call, loaded or not; call this once
    // per game. With an interval of 3, the first two calls give false and the third gives true if
    // an advert is loaded. If it isn't, the count stays past the interval and the next call with a
    // loaded advert succeeds.
    return ++adFreeGamesCount >= Config::getInt("ADS_GAMES_INTERVAL") && placements().game.isFetched();
}

void Ads::showGameInterstitial(Callback onClosed, Callback onShown, Callback onFailure)
{
    // Reset before showing, so a failed attempt also starts the count over.
    adFreeGamesCount = 0;
    show(placements().game,
         {.onClosed = std::move(onClosed), .onShown = std::move(onShown), .onFailure = std::move(onFailure)});
}

void Ads::showInterstitialGame(Callback onClosed, Callback onCancelledOrFailed)
{
    // The second callback is copied, not moved, because two slots need it.
    show(placements().game,
         {.onClosed = std::move(onClosed), .onCancelled = onCancelledOrFailed, .onFailure = onCancelledOrFailed});
}

bool Ads::isGameInterstitialDisplayed()
{
    return placements().game.isOnScreen();
}

void Ads::fetchNextIncentiveInterstitial(Callback onFetched, Callback onFailed)
{
    preload(placements().incentive, std::move(onFetched), std::move(onFailed));
}

bool Ads::shouldShowIncentiveInterstitial()
{
    return playerCanSeeAds() && GameData::isSignedIn() && GameData::isNonPayingUser();
}

bool Ads::ensureCanShowIncentiveInterstitial()
{
    return placements().incentive.isFetched();
}

void Ads::showIncentiveInterstitial(Callback onComplete)
{
    // Closing and failing run the same callback, so the caller's flow goes on either way.
    // onCancelled is left unset.
    show(placements().incentive, {.onClosed = onComplete, .onFailure = onComplete});
}

bool Ads::playerCanSeeHomeBanner()
{
    return Config::getBoolean("ENABLE_HOME_BANNER") && playerCanSeeAds();
}

void Ads::fetchHomeBanner()
{
    if (!playerCanSeeHomeBanner())
        return;
    updateKeywords();
    placements().homeBanner.fetch();
}

void Ads::displayHomeBanner(Callback onDisplayed, Callback onRemoved)
{
    // The placement's displayWhenFetched starts a fetch itself if none was made, so calling
    // fetchHomeBanner first only saves time.
    if (playerCanSeeHomeBanner())
        placements().homeBanner.displayWhenFetched(
            {std::move(onDisplayed), std::move(onRemoved), ConversionTracking::sendClickEvent});
}

QSizeF Ads::getHomeBannerSize()
{
    return placements().homeBanner.getSize();
}

void Ads::removeHomeBanner(std::optional<double> duration)
{
    placements().homeBanner.remove(duration.value_or(MpBanner::DEFAULT_ANIMATION_DURATION));
}

void Ads::removeHomeBannerAndFetchNext(std::optional<double> duration)
{
    // The order matters: MpBanner ignores a fetch unless it is idle, and removal makes it idle at
    // once, even while the old banner is still sliding out.
    removeHomeBanner(duration);
    fetchHomeBanner();
}

void Ads::tryToServeOguryAd()
{
    if (Config::getBoolean(WITH_OGURY_ADS) && !isFirstAppLaunch && !isPremium())
        Ogury::serveAd([] { logger.info("Ogury served an ad."); }, [] { logger.info("Ogury served no ad."); });
}

const SupersonicNativeAdsProvider& Ads::supersonicAdsProvider()
{
    // The device details and identifiers are read on the first call and kept for the rest of the
    // process.
    static const SupersonicNativeAdsProvider provider = makeOfferProvider();
    return provider;
}

} // namespace brivio
