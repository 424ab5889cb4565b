/*
 * Builds the share buttons for the app, an achievement, an overtaken friend, a medal and a
 * finished game, and pays the coins promised by a callout on the results screen. The builders pack
 * handlers that run at the tap and end alike on success: analytics, the reward if a result was
 * shared, then the caller's callback. The promise is a flag shared by the whole file: building a
 * result button clears it, showing the callout sets it, and the next successful result share uses
 * it up. The callout must therefore come after its button is built.
 */
#include "game/controls/social/Share.h"

#include "game/analytics/Analytics.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/social/share/ShareResultContent.h"
#include "game/controls/social/share/ShareResultImageComposer.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/data/Tournaments.h"
#include "game/localization/getLS.h"
#include "game/model/Achievement.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentGame.h"
#include "game/model/TournamentWeek.h"
#include "game/social/OpenGraph.h"
#include "game/social/Social.h"
#include "game/theme/AppTheme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Callout.h"
#include "platform/ui/PopUps.h"
#include "platform/vector/TextMarkup.h"

namespace brivio {

namespace {

/// The product's web site, where the pages of the things shared stand.
constexpr auto BASE_APP_URL = "https://www.brivio.example";
constexpr auto SHARE_APP_URL_SUFFIX = "/rnS";
// Starts with an ampersand, so the URL before it must already have a query.
constexpr auto MANUAL_SUFFIX = "&manual=1";
constexpr int MIN_TURNS = 1;

// True from the display of a callout until a result is shared or another result button is built.
bool shouldGiveRewardAfterShare = false;
// Weak, so that this pointer does not keep a closed callout alive. Once the callout is gone,
// lock() returns null and there is nothing to close.
std::weak_ptr<ui::Callout> callout;

const QString SHARE_ACHIEVEMENT_URL = QString(BASE_APP_URL) + "/1rV";
const QString SHARE_TOURNAMENT_OVERTAKE_URL = QString(BASE_APP_URL) + "/ZQc";
const QString SHARE_RANKING_OVERTAKE_URL = QString(BASE_APP_URL) + "/1qx";
const QString SHARE_MEDAL_URL = QString(BASE_APP_URL) + "/1sZ";

QString appUrl()
{
    return Config::getString("APP_URL") + SHARE_APP_URL_SUFFIX;
}

// Empty without a player, so the texts of the app share can still be built.
QString playerName()
{
    return GameData::player ? GameData::player->name() : QString();
}

/// What every successful share does: tell analytics, then the caller.
Callback succeeded(const char* channel, const QString& sharedInfo, Callback onSuccess, bool isResult = false)
{
    // Everything is captured by value, as the callback may run long after the button's builder has
    // returned.
    return [=] {
        Analytics::shared(channel, sharedInfo);
        if (isResult)
            Share::onShare();
        callIfSet(onSuccess);
    };
}

// Returns a handler and shares nothing yet. The post is copied now, so its texts date from this
// call. Builders that want values from the moment of the tap call this inside their own handler
// and run the result at once.
Callback facebook(FeedPost post, const QString& sharedInfo, const Callback& onSuccess, bool isResult = false)
{
    return [=] { Social::facebookFeed(post, {.onSuccess = succeeded("Facebook", sharedInfo, onSuccess, isResult)}); };
}

/// The screenshot is taken at the tap.
Callback tweetWithScreenshot(std::function<QString()> text, const QString& sharedInfo, const Callback& onSuccess)
{
    return [=] {
        // The text is a function for the same reason as the screenshot: it is evaluated at the
        // tap, so a medal's name, for example, is looked up then.
        Social::tweet(text(), App::drawToBitmapData(), {.onSuccess = succeeded("Twitter", sharedInfo, onSuccess)});
    };
}

Share::ButtonPtr button(ShareHandlers handlers, const ShareButtonOptions& options)
{
    // An empty label is passed on as it is and not looked up as a localization key.
    return Social::getShareButton(std::move(handlers), options.label.isEmpty() ? QString() : getLS(options.label),
                                  options.style, options.sound);
}

// Names the kind of game for the link of a shared result. It runs at the tap on Facebook, so a
// game type without a case here throws then and not while the button is being built.
QString resultObjectType(const Game& game)
{
    if (dynamic_cast<const HeadsUpGame*>(&game))
        return "headsUpResult";
    if (dynamic_cast<const ChallengeGame*>(&game))
        return "challengeResult";
    if (dynamic_cast<const TournamentGame*>(&game))
        return "tournamentResult";
    throw Error("Unknown game type : " + runtime::toText(game));
}

QString medalName(int medalIndex)
{
    const Ref<TournamentWeek> week = Tournaments::currentWeek();
    // With three cups the indices 0 to 2 have a name. An index of -1 or 3, or a missing current
    // week, gives an empty string.
    const bool known = week && medalIndex >= 0 && medalIndex < week->getCupsNumber();
    return known ? week->getMedalName(medalIndex) : QString();
}

} // namespace

Share::ButtonPtr Share::getShareAppButton(bool withExtendedMedias, const ShareButtonOptions& options)
{
    const auto name = [] { return playerName(); };
    ShareHandlers handlers{
        .onShareWithFacebook =
            [=] {
                // The trailing call runs the new handler at once. Building it here and not outside
                // the lambda reads the player's name and the URL at the tap.
                facebook({.link = appUrl(),
                          .name = getLS("SHARE_APP_FB_NAME", name()),
                          .description = getLS("SHARE_APP_FB_DESCRIPTION"),
                          .systemFlowMessage = getLS("SHARE_APP_FB_NAME", name())},
                         "App", options.onSuccess)();
            },
        .onShareWithTwitter =
            [=] {
                Social::tweet(getLS("SHARE_APP_TW", name(), appUrl()), {},
                              {.onSuccess = succeeded("Twitter", "App", options.onSuccess)});
            },
    };
    if (withExtendedMedias) {
        handlers.onShareWithWhatsApp = [=] {
            // This call takes no callback, so success is reported as soon as it returns, unlike
            // the other networks, which are handed the callback.
            Social::sendWhatsAppMsg(getLS("SHARE_APP_WA", name(), appUrl()));
            succeeded("Whatsapp", "App", options.onSuccess)();
        };
        handlers.onShareWithEmail = [=] {
            Social::sendEmail(getLS("SHARE_APP_EMAIL_SUBJECT"), getLSMarkup("SHARE_APP_EMAIL", name(), appUrl()),
                              succeeded("Email", "App", options.onSuccess));
        };
    }
    return button(std::move(handlers), options);
}

Share::ButtonPtr Share::getShareAchievementButton(const Ref<Achievement>& achievement,
                                                  const ShareButtonOptions& options)
{
    const FeedPost post{.link = OpenGraph::getObjectUrl("achievement", achievement->id) + MANUAL_SUFFIX,
                        .name = getLS("SHARE_ACHIEVEMENT_FB"),
                        .caption = achievement->name,
                        .description = achievement->description,
                        .systemFlowMessage = getLS("SHARE_ACHIEVEMENT_FB_SYSTEM_FLOW")};
    // The tweet links to one fixed page for achievements in general, while the Facebook post links
    // to the page of this very achievement.
    const auto text = [achievement] { return getLS("SHARE_ACHIEVEMENT_TW", achievement->name, SHARE_ACHIEVEMENT_URL); };
    return button({.onShareWithFacebook = facebook(post, "Achievement", options.onSuccess),
                   .onShareWithTwitter = tweetWithScreenshot(text, "Achievement", options.onSuccess)},
                  options);
}

Share::ButtonPtr Share::getShareFriendJostledButton(const Ref<Player>& overtaken, Overtaking type,
                                                    const ShareButtonOptions& options)
{
    // The type picks both the link and the name for analytics: a tournament gives "Tournament
    // friend overtake", and the other case "Ranking friend overtake".
    const QString link = type == Overtaking::Tournament ? SHARE_TOURNAMENT_OVERTAKE_URL : SHARE_RANKING_OVERTAKE_URL;
    const QString sharedInfo = QString(type == Overtaking::Tournament ? "Tournament" : "Ranking") + " friend overtake";
    // Copied out, so the tweet's handler keeps two strings and not the player.
    const QString name = overtaken->name();
    const FeedPost post{.link = link,
                        .name = getLS("SHARE_FRIEND_JOSTLED_FB_NAME", name),
                        .description = getLS("SHARE_FRIEND_JOSTLED_FB_DESCRIPTION"),
                        .picture = OpenGraph::getAvatarUrl(overtaken),
                        .systemFlowMessage = getLS("SHARE_FRIEND_JOSTLED_FB_SYSTEM_FLOW", name)};
    const auto text = [name, link] { return getLS("SHARE_FRIEND_JOSTLED_TW", name, link); };
    return button({.onShareWithFacebook = facebook(post, sharedInfo, options.onSuccess),
                   .onShareWithTwitter = tweetWithScreenshot(text, sharedInfo, options.onSuccess)},
                  options);
}

Share::ButtonPtr Share::getShareMedalButton(int medalIndex, const ShareButtonOptions& options)
{
    // The description is fixed while the button is built. If the current week is not there yet, it
    // stays empty, although the tweet may find the name later.
    const FeedPost post{.link = OpenGraph::getObjectUrl("medal", QString::number(medalIndex)) + MANUAL_SUFFIX,
                        .name = getLS("SHARE_MEDAL_FB_NAME"),
                        .description = medalName(medalIndex),
                        .systemFlowMessage = getLS("SHARE_MEDAL_FB_SYSTEM_FLOW")};
    const auto text = [medalIndex] { return getLS("SHARE_MEDAL_TW", medalName(medalIndex), SHARE_MEDAL_URL); };
    return button({.onShareWithFacebook = facebook(post, "Medal", options.onSuccess),
                   .onShareWithTwitter = tweetWithScreenshot(text, "Medal", options.onSuccess)},
                  options);
}

Share::ButtonPtr Share::getShareResultButton(const Ref<Game>& game, const ShareButtonOptions& options)
{
    // Drops a promise left over from an earlier results screen, so that it is not paid for this
    // game. A callout shown before this call would lose its reward.
    shouldGiveRewardAfterShare = false;
    std::shared_ptr<ShareResultContent> content;
    // Picks the texts by kind of game. A game that is neither a tournament nor for two players
    // gets the general content, which knows the player alone.
    if (const auto tournament = std::dynamic_pointer_cast<TournamentGame>(game)) {
        content =
            std::make_shared<TournamentShareResultContent>(tournament, Tournaments::currentWeek(), GameData::player);
    } else if (const auto twoPlayers = std::dynamic_pointer_cast<TwoPlayersGame>(game)) {
        const auto duel = std::make_shared<TwoPlayersShareResultContent>(twoPlayers, GameData::player);
        // Requested now, ahead of the tap at which the message is composed.
        duel->loadOpponentFBProfileIfAny();
        content = duel;
    } else {
        content = std::make_shared<ShareResultContent>(GameData::player);
    }
    // The handlers hold the game, and the tweet also its content, through shared pointers, so both
    // live as long as the button can be tapped.
    const auto shareOnFacebook = [game, onSuccess = options.onSuccess] {
        const QString link = OpenGraph::getObjectUrl(resultObjectType(*game), game->id)
            + "&sharingPlayer=" + (GameData::player ? GameData::player->id : QString());
        facebook({.link = link}, "Result", onSuccess, true)();
    };
    const auto tweet = [game, content, onSuccess = options.onSuccess] {
        // Closing the callout leaves the reward flag set, so the promise is still paid if the
        // tweet succeeds.
        closeShareResultScreenCallout();
        Social::tweet(content->getMessageToDisplay() + ' ' + appUrl(), ShareResultImageComposer::getBitmapData(game),
                      {.onSuccess = succeeded("Twitter", "Result", onSuccess, true)});
    };
    return button({.onShareWithFacebook = shareOnFacebook, .onShareWithTwitter = tweet}, options);
}

// Also has a side effect: the first call with a player stores a default date. Without a player it
// returns false and leaves the cache as it was.
bool Share::canShowCallout()
{
    const OptionalDate stored = Cache::shareAppPopUpLastDisplayDate.get();
    if (!stored && GameData::player)
        Cache::shareAppPopUpLastDisplayDate.put(Date{});
    const Date last = stored.value_or(Date{});
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(ServerDate::get() - last).count();
    // The delay must be exceeded, and the elapsed time is cut to whole seconds: with a delay of
    // 3,600, the callout is held back at 3,600.9 seconds and may appear from 3,601.
    return elapsed > Config::getInt("SHARE_POPUP_MIN_DELAY") && GameData::player
        && AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS) >= MIN_TURNS;
}

/// The promise points at a button to touch: under a modal pop-up, such as the networks that this very button offers,
/// it would hide that pop-up's own buttons, so it waits for another results screen.
void Share::shareResultScreenCallout(const ButtonPtr& shareButton)
{
    // Tested before the date is stored, so a callout held back by a pop-up does not use up its
    // turn.
    if (ui::PopUps::coverScreens() || !canShowCallout())
        return;
    Cache::shareAppPopUpLastDisplayDate.put(ServerDate::get());
    const auto message =
        ControlFactory::getLabel(getLS("SHARE_RESULT_CALLOUT", Config::getString("SHARE_POPUP_COINS_REWARD")),
                                 LabelsTheme::SHARE_RESULTS_CALLOUT_MESSAGE);
    // Closes an earlier callout while `callout` still points at it. After the assignment below it
    // could no longer be reached from here.
    closeShareResultScreenCallout();
    // Not modal, so that the share button it points at can still be tapped while it is up.
    const auto shown =
        ui::Callout::show(message, shareButton, {.modal = false, .overlayFactory = AppTheme::invisibleOverlayFactory});
    // A touch outside closes it on the way down, without waiting for the finger to lift.
    shown->setCloseOnTouchBeganOutside(true);
    shown->setCloseOnTouchEndedOutside(false);
    callout = shown;
    shouldGiveRewardAfterShare = true;
}

void Share::onShare()
{
    // Reads and clears the flag in one step, so a second share of the same result pays nothing
    // until another callout has been shown.
    if (!std::exchange(shouldGiveRewardAfterShare, false))
        return;
    // The same setting as in the callout's text, which keeps the amount paid equal to the amount
    // promised.
    const int amount = Config::getInt("SHARE_POPUP_COINS_REWARD");
    GameData::earnCoinsForSharing(amount);
    AlertOrange::show(getLSMarkup("SHARE_RESULT_REWARD", amount), {.title = getLS("SHARE_RESULT_REWARD_TITLE")});
}

void Share::closeShareResultScreenCallout()
{
    // The pointer is emptied before close() runs, so a second call, even one made during the
    // closing, finds nothing to close.
    if (const auto shown = std::exchange(callout, {}).lock())
        shown->close();
}

} // namespace brivio
