/*
 * Offers a coin bonus for liking the page, at two occasions that have a seen flag each. The public
 * methods pass their kind to shared helpers, and the kind is also the index of its flag in
 * `Cache::likeAlertDisplay`. Showing an offer sets its flag, whichever button is tapped
 * afterwards.
 */
#include "game/controls/social/FacebookLikeAlert.h"

#include "game/App.h"
#include "game/analytics/Analytics.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/model/StatCriteria.h"
#include "game/settings/WebServices.h"
#include "platform/runtime/UrlOpener.h"

namespace brivio {

namespace {

/// By kind. Older versions stored the home screen's flag alone.
std::vector<bool> seenFlags()
{
    // The raw value is looked at first, so that a lone flag becomes a list before the typed read.
    // A stored true turns into {true, false}: the home screen's offer stays seen and the one after
    // a share is still open.
    const amf::Value stored = Cache::likeAlertDisplay.getValue();
    if (!stored.isList())
        Cache::likeAlertDisplay.put({stored.isTruthy(), false});
    return Cache::likeAlertDisplay.get();
}

bool canShow(int kind)
{
    // The sign-in test comes first because the next one dereferences the player.
    return GameData::isSignedIn() && !GameData::player->hasLikedFbPage && !FacebookLikeAlert::hasSeenLikeAlert(kind);
}

void takeLike(int bonus, const Callback& onComplete)
{
    GameData::earnCoinsForLiking(bonus);
    Analytics::likedFacebookPage();
    // Achievements are announced from the OK button, so they follow the reward alert instead of
    // competing with it.
    AlertBlue::show(getLSMarkup("FB_LIKE_ALERT_REWARD", bonus), {getLS("FB_LIKE_ALERT_REWARD_TITLE"), okButton([] {
                                                                     App::dispatchEventWith(AppEvent::ACHIEVEMENTS_DUE);
                                                                 })});
    callIfSet(onComplete);
    runtime::UrlOpener::open(WebServices::facebookPage());
}

void show(int kind, const Callback& onComplete)
{
    const int bonus = Config::getInt("FB_COINS_FOR_LIKE");
    const ui::ButtonDescriptors buttons{
        {getLS("STD_NO"), onComplete},
        {getLS("FB_LIKE_ALERT_BTN"), [=] { takeLike(bonus, onComplete); }},
    };
    AlertBlue::show(getLSMarkup("FB_LIKE_ALERT", bonus), {getLS("FB_LIKE_ALERT_TITLE"), buttons});
    Analytics::displayedFbLikeAlert();
    // The list is read again and one entry changed, which keeps the flag of the other kind.
    std::vector<bool> seen = seenFlags();
    setItemAt(seen, kind, true);
    Cache::likeAlertDisplay.put(seen);
}

} // namespace

bool FacebookLikeAlert::hasSeenLikeAlert(int kind)
{
    return itemAt(seenFlags(), kind);
}

bool FacebookLikeAlert::canShowFBLikeAlertHomescreen()
{
    return canShow(LIKE_ALERT_TYPE_HOMESCREEN)
        && AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_GAMES)
        >= Config::getInt("FB_LIKE_ALERT_MIN_GAMES");
}

bool FacebookLikeAlert::canShowFBLikeAlertShare()
{
    return canShow(LIKE_ALERT_TYPE_SHARE);
}

void FacebookLikeAlert::showFBLikeAlertHomescreen(Callback onComplete)
{
    show(LIKE_ALERT_TYPE_HOMESCREEN, onComplete);
}

void FacebookLikeAlert::showFBLikeAlertShare()
{
    show(LIKE_ALERT_TYPE_SHARE, {});
}

} // namespace brivio
