/*
 * Turns game events into progress counters and completed achievements. Each count goes through
 * track, which fills a tracker from the cached lists, lets it count, then stores the counters,
 * records the completions and queues them for celebration. Coins and invitations arrive through
 * events once init has run; turns, games and the tutorial are reported by direct calls. The same
 * counters answer the statistics queries and rank the favourite themes.
 */
#include "game/data/AchievementsProgress.h"

#include "game/App.h"
#include "game/cache/Cache.h"
#include "game/data/Achievements.h"
#include "game/data/GameData.h"
#include "game/data/Themes.h"
#include "game/data/Tournaments.h"
#include "game/gamecenter/GameCenterHandler.h"
#include "game/model/AchievementTracker.h"
#include "game/service/AppService.h"

namespace brivio {

namespace {

/// Counts on the stored lists. Returns whether an achievement was completed.
bool track(const std::function<void(AchievementTracker&)>& count)
{
    AchievementTracker tracker;
    tracker.definitions = Achievements::achievements();
    tracker.completed = Achievements::playerAchievements();
    tracker.counters = Achievements::playerAchievementsProgress();
    tracker.onProgress = GameCenterHandler::reportAchievementProgress;
    count(tracker);

    // Stores the tracker's whole list, which is also how a counter created during the count gets
    // into the cache.
    Cache::playerAchievementsProgress.put(tracker.counters);
    // Every unlock is recorded as completed, while the call after it leaves out those that are not
    // celebrated, such as the tutorial's.
    std::ranges::for_each(tracker.unlocked, Achievements::cachePlayerAchievement);
    Achievements::unlocked(tracker.unlocked);
    // Uncelebrated completions count here too, which finishTutorial relies on.
    return !tracker.unlocked.empty();
}

void onCoinsChanged(const CoinsChangedEvent& event)
{
    // Changes that earn nothing for the statistics are passed over, so the counter can't go down.
    if (event.earnedCoinsForStats > 0)
        track([&](auto& tracker) { tracker.updateCriteria(StatCriteria::EARN_COINS, event.earnedCoinsForStats); });
}

void onFriendsInvited(const FriendsInvitedEvent& event)
{
    // Other kinds of friend events are not counted as invitations.
    if (event.type == FriendsInvitedEventType::INVITATION)
        track([&](auto& tracker) { tracker.invitedFriends(event.sentTo); });
}

} // namespace

void AchievementsProgress::init()
{
    App::addEventListener(AppEvent::COINS_CHANGED, onCoinsChanged);
    App::addEventListener(AppEvent::FRIENDS_INVITED, onFriendsInvited);
}

bool AchievementsProgress::finishedTutorial()
{
    return track([](auto& tracker) { tracker.updateCriteria(StatCriteria::FINISH_TUTORIAL, 1); });
}

void AchievementsProgress::finishTutorial()
{
    if (finishedTutorial())
        AppService::finishedTutorial();
}

void AchievementsProgress::finishedTurn(const Ref<Turn>& turn, const QString& themeId)
{
    track([&](auto& tracker) { tracker.finishedTurn(*turn, themeId); });
}

void AchievementsProgress::finishedGame(const Ref<Game>& game)
{
    // The week is lent as a bare pointer that is only good for this call, so the tracker must not
    // keep it.
    track([&](auto& tracker) { tracker.finishedGame(*game, GameData::player, Tournaments::currentWeek().get()); });
}

Ref<PlayerStatCriteriaProgress> AchievementsProgress::getOrCreatePlayerStatCriteriaProgress(const QString& criteria,
                                                                                            const QString& miscValue)
{
    // A missing counter is created inside track, whose storing step puts it in the cache, so the
    // second lookup finds it.
    if (!Achievements::getProgressWith(criteria, miscValue))
        track([&](auto& tracker) { tracker.getOrCreateCounter(criteria, miscValue); });
    return Achievements::getProgressWith(criteria, miscValue);
}

// Asking for a criteria that was never counted creates its counter, so this query can write to the
// cache.
double AchievementsProgress::getPlayerProgress(const QString& criteria, const QString& miscValue)
{
    return getOrCreatePlayerStatCriteriaProgress(criteria, miscValue)->progress;
}

RefList<Theme> AchievementsProgress::getFavouriteThemes()
{
    auto counters = Achievements::getProgressesWith(StatCriteria::CHOOSE_THEME_TO_PLAY);
    // Highest progress first; themes chosen equally often keep their stored order.
    std::ranges::stable_sort(counters, std::greater(), &PlayerStatCriteriaProgress::progress);
    // The minimum keeps resize from growing a short list with null entries: 5 counters are cut to
    // 3, while 2 stay 2.
    counters.resize(std::min<std::size_t>(counters.size(), FAVOURITE_THEMES_NUMBER));

    RefList<Theme> themes;
    for (const auto& counter : counters) {
        // Unknown themes are dropped after the cut and not replaced by the next in line, so three
        // counters with one unknown theme give two themes.
        if (auto theme = Themes::getThemeById(counter->miscValue.value_or("")))
            themes.push_back(std::move(theme));
    }
    return themes;
}

} // namespace brivio
