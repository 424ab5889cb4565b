/*
 * Answers the device's calls for the catalogue, for player records and for rewards. The reading
 * calls build their result from the call's edition and the accounts, and the caller's own record
 * from a Ledger. The rewards go through one helper that loads the caller's Ledger, applies a step
 * to it and saves it. The table at the end binds the functions to their remote names and decides
 * who may call them and whether they start as readers or writers.
 */
#include "game/model/StatCriteria.h"
#include "game/model/Week.h"
#include "server/services/Checks.h"
#include "server/services/Profiles.h"
#include "server/services/Services.h"
#include "server/store/Ledger.h"
#include "server/store/Presenter.h"

namespace brivio::server {

namespace {

using Ids = std::vector<QString>;

// Everything is sent every time: the device merges it, and its dates may come from its own clock.
void addCatalogue(Call& call, AppUpdateResult& update)
{
    const Edition& edition = call.edition();
    update.configs = call.content.settings.values();
    update.categories = edition.categories;
    update.themes = edition.themes;
    update.achievements = edition.achievements;
    update.appNotifications = edition.notifications;
    update.localizedStrings = edition.texts;
    // The week is worked out from the server's time, so the device is told the week that the
    // server counts as current.
    update.tournamentWeek = call.ladder().week(Week::getStart(call.now(), call));
    update.serverDate = call.now();
}

Ref<PlayerThemes> boughtThemes(Call& call)
{
    const auto bought = make<PlayerThemes>();
    bought->id = call.playerId;
    bought->player = keyOf<Player>(call.playerId);
    // The qualified name is the accounts' function, which gives only ids; the edition turns them
    // into theme records.
    for (const QString& id : accounts::boughtThemes(call, call.playerId))
        bought->themes.push_back(call.edition().findTheme(id));
    return bought;
}

// The caller is always the player and the sender the opponent, and the sender's id serves as the
// id of the record too.
RefList<ChatNotifCount> unreadCounts(Call& call)
{
    Presenter presenter(call);
    RefList<ChatNotifCount> counts;
    for (const auto& [senderId, count] : messages::unreadCounts(call, call.playerId)) {
        const auto& unread = counts.emplace_back(make<ChatNotifCount>());
        unread->id = senderId;
        unread->player = presenter.player(call.playerId);
        unread->opponent = presenter.player(senderId);
        unread->count = count;
    }
    return counts;
}

// The two unnamed parameters are not used, but they set the arity to 2: a device may send both,
// send null or leave them out, and gets the same answer.
Ref<AppUpdateResult> getAppUpdate(Call& call, OptionalDate, std::optional<bool>)
{
    const auto update = make<AppUpdateResult>();
    addCatalogue(call, *update);
    return update;
}

Ref<AppUpdateWithPlayerResult> getAppUpdateWithPlayer(Call& call, OptionalDate, OptionalDate)
{
    const auto update = make<AppUpdateWithPlayerResult>();
    addCatalogue(call, *update);
    // The test below asks for exact equality, so it relies on call.now() keeping one value
    // throughout the call. A regeneration that started earlier does not match, nothing is saved
    // for it, and the call can stay a reader.
    Ledger ledger(call, call.playerId);
    // Loading may have started a regeneration. Otherwise this frequent call has nothing to write.
    if (ledger.account.regenStartedAt == call.now())
        ledger.save();
    // Only the caller's own record is given the session token; the friends below go out as public
    // records, cut down to friend data.
    update->player = ledger.account.ownRecord(call.sessionToken);
    update->playerAchievements = ledger.tracker.completed;
    update->playerStatsProgress = ledger.tracker.counters;
    update->playerThemes = boughtThemes(call);
    update->chatNotifications = unreadCounts(call);
    for (const Account& each : accounts::friendsOf(call, call.playerId))
        update->friends.push_back(each.publicRecord()->toFriendData());
    return update;
}

Ref<PlayerProfileResult> getPlayerProfile(Call& call, const QString& playerId)
{
    return profiles::full(call, playerId);
}

RefList<GlobalRank> getGlobalRankings(Call& call)
{
    return profiles::globalRanking(call);
}

// An unknown id is skipped, so positions in the answer need not match those in the request: of
// three ids with the second unknown, two players come back.
RefList<Player> getPlayersWithIds(Call& call, const Ids& ids)
{
    requireIds(ids);
    RefList<Player> players;
    for (const QString& id : ids) {
        if (const auto account = accounts::find(call, id))
            players.push_back(account->publicRecord());
    }
    return players;
}

/// This server has no push service to pass a notice on to.
void acknowledgeNotice(Call&, const Ids& playerIds)
{
    // The list is still checked, so one that is too long is refused although nothing is done with
    // it.
    requireIds(playerIds);
}

// A step that returns early still reaches the save, while one that throws skips it.
void change(Call& call, const std::function<void(Ledger&)>& apply)
{
    Ledger ledger(call, call.playerId);
    apply(ledger);
    ledger.save();
}

// Pays once for a version, by keeping the highest number paid for: with 5 stored, a claim for 5 or
// 4 gives nothing, and a claim for 6 stores 6 and pays. The version cannot be null here, as only a
// std::optional parameter may be.
void giveBonusCoinsForRating(Call& call, const Ref<Version>& version)
{
    change(call, [&](Ledger& ledger) {
        if (ledger.account.ratedVersion >= version->versionNumber())
            return;
        ledger.account.ratedVersion = version->versionNumber();
        ledger.earnCoins(call.getInt("APPRATER_COINS_FOR_RATING"));
    });
}

void giveBonusCoinsForLikingFb(Call& call)
{
    // std::exchange sets the flag and returns its earlier value, so the coins are given on the
    // first call and a repeat finds the flag set.
    change(call, [&](Ledger& ledger) {
        if (!std::exchange(ledger.account.hasLikedPage, true))
            ledger.earnCoins(call.getInt("FB_COINS_FOR_LIKE"));
    });
}

void finishedTutorial(Call& call)
{
    change(call, [](Ledger& ledger) { ledger.tracker.updateCriteria(StatCriteria::FINISH_TUTORIAL, 1); });
}

void giveRewardForPeriodicFBRequest(Call& call)
{
    change(call, [&](Ledger& ledger) { ledger.earnCoins(call.getInt("FB_PERIODIC_REQUEST_COINS_REWARD")); });
}

void invitedFriends(Call& call, const Ids& socialIds)
{
    requireIds(socialIds);
    change(call, [&](Ledger& ledger) { ledger.tracker.invitedFriends({socialIds.begin(), socialIds.end()}); });
}

void giveRewardForSharingApp(Call& call)
{
    change(call, [&](Ledger& ledger) { ledger.earnCoins(call.getInt("SHARE_POPUP_COINS_REWARD")); });
}

void giveTicketsAfterIncentivizedAd(Call& call)
{
    change(call, [](Ledger& ledger) { ledger.addTickets(1); });
}

void giveCoinsAfterIncentivizedAd(Call& call)
{
    change(call, [&](Ledger& ledger) { ledger.addCoins(call.getInt("COINS_FOR_INCENTIVE_AD")); });
}

/// Gifts raise the balance up to a ceiling, as the device accepts them; a device that claims more gets no more.
void gainTicketsFromFriends(Call& call, const Ids& senderIds)
{
    requireIds(senderIds);
    // Say the ceiling is 10 and 8 tickets are available: room is 2, so five senders add 2 and one
    // sender adds 1. Above the ceiling the difference is negative, and std::max makes it 0. That
    // is needed for the next line too, where std::min compares as std::size_t and would read a
    // negative room as a huge number.
    change(call, [&](Ledger& ledger) {
        const int room = std::max(0, call.getInt("TICKETS_RECEIVED_BALANCE_MAX") - ledger.availableTickets());
        ledger.addTickets(static_cast<int>(std::min<std::size_t>(senderIds.size(), room)));
    });
}

} // namespace

// Where no effect is named, a report writes and the other calls read. The two entries of
// acknowledgeNotice name Reads because it changes nothing, which keeps them off the writers' lock.
Service appService()
{
    return {
        method<getAppUpdate>("getAppUpdate", Access::Anyone),
        method<getAppUpdateWithPlayer>("getAppUpdateWithPlayer"),
        method<getPlayerProfile>("getPlayerProfile"),
        method<getGlobalRankings>("getGlobalRankings"),
        method<getPlayersWithIds>("getPlayersWithIds"),
        method<acknowledgeNotice>("friendsJostled", Access::Report, Effect::Reads),
        method<giveBonusCoinsForRating>("giveBonusCoinsForRating", Access::Report),
        method<giveBonusCoinsForLikingFb>("giveBonusCoinsForLikingFb", Access::Report),
        method<finishedTutorial>("finishedTutorial", Access::Report),
        method<giveRewardForPeriodicFBRequest>("giveRewardForPeriodicFBRequest", Access::Report),
        method<invitedFriends>("invitedFriends", Access::Report),
        method<giveRewardForSharingApp>("giveRewardForSharingApp", Access::Report),
        method<giveTicketsAfterIncentivizedAd>("giveTicketsAfterIncentivizedAd", Access::Report),
        method<giveCoinsAfterIncentivizedAd>("giveCoinsAfterIncentivizedAd", Access::Report),
        method<gainTicketsFromFriends>("gainTicketsFromFriends", Access::Report),
        method<acknowledgeNotice>("sendTicketReceivedPush", Access::Report, Effect::Reads),
    };
}

} // namespace brivio::server
