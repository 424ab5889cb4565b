/*
 * Checks how friendships, the ranking among friends and cached chat messages change while the
 * backend accepts, refuses or has yet to answer. A test makes a call, reads the state while it is
 * pending, then lets the fixture's backend answer or refuse. Callbacks append to a shared outcomes
 * list, whose order shows which of them ran.
 */
#include "game/cache/Cache.h"
#include "game/data/Chat.h"
#include "game/data/FriendsRanking.h"
#include "game/data/HeadsUps.h"
#include "game/data/LoadFbFriendProcess.h"
#include "game/support/GameFixture.h"

namespace brivio {

namespace {

using testing::ElementsAre;

class Friendship : public SignedInFixture {
protected:
    void refreshSocialFriends()
    {
        // A query only stores its answer callback, so a started load stays pending until
        // answerSocialQueries runs.
        const auto query = [this](auto onAnswer, auto) { socialAnswers.push_back(onAnswer); };
        const AsyncProcess::Callbacks callbacks{onSuccess(), [this] { outcomes << "abort"; }, onFailure()};
        std::make_shared<LoadFbFriendProcess>(callbacks, LoadFbFriendProcess::Source{[] { return true; }, query, query})
            ->start();
    }

    void answerSocialQueries()
    {
        // The list is emptied before an answer runs, so a query started from within an answer
        // lands in a fresh list instead of growing the one being walked. The record without an id
        // must drop out: the backend is later asked for fb-bob alone.
        for (const auto& answer : std::exchange(socialAnswers, {}))
            answer({{{"id", "fb-bob"}}, {{"name", "no id"}}});
    }

    static void rankAmong(const std::vector<int>& ratings)
    {
        RefList<FriendData> friends;
        for (const int rating : ratings)
            friends.push_back(aPlayer(QString::number(rating), rating)->toFriendData());
        FriendsRanking::setFriendsProfiles(friends);
    }

    std::vector<ResultCallback<FacebookFriends>> socialAnswers;
};

TEST_F(Friendship, AFriendIsListedAtOnceAndLeavesTheListWhenTheBackendRefuses)
{
    const auto cat = aPlayer("cat");
    // Only cat is a friend beforehand. A refusal takes back just what its call added, so bob
    // leaves and cat stays.
    Friends::addFriendOnLocal(cat);
    for (const auto& player : {bob, cat}) {
        Friends::befriend(player, onSuccess(), onFailure());
        EXPECT_TRUE(Friends::isFriend(player));
        backend.refuse(BackendError::INVALID_REQUEST_PARAMETERS);
    }
    EXPECT_FALSE(Friends::isFriend(bob));
    EXPECT_TRUE(Friends::isFriend(cat));

    Friends::befriend(bob, onSuccess(), onFailure());
    backend.answer();
    EXPECT_TRUE(Friends::isFriend(bob));
    EXPECT_EQ(Friends::getCount(), 2);
    EXPECT_THAT(outcomes, ElementsAre("3", "3", "success"));
}

TEST_F(Friendship, SocialFriendsAreRefreshedOnceADayUnlessItFailed)
{
    bob->fbID = "fb-bob";
    // The first round fails with code 3. The second can query at once because a failure does not
    // start the day's wait.
    for (const amf::Value& answer :
         amf::Array{make<BackendError>(3), amf::toValue(RefList<FriendData>{bob->toFriendData()})}) {
        refreshSocialFriends();
        answerSocialQueries();
        EXPECT_EQ(backend.call().args.at(2).toString(), "fb-bob");
        backend.answer(answer);
    }
    // A day is 86'400'000 ms: one millisecond short of it the load aborts, and the wait(1) below
    // completes it.
    wait(86'399'999);
    refreshSocialFriends();
    EXPECT_THAT(outcomes, ElementsAre("3", "success", "abort"));
    EXPECT_THAT(Friends::getPlayersIdsOfFriends(Friends::getPlayingFbFriendsWithFbIds({"x", "fb-bob"})),
                ElementsAre("bob"));
    EXPECT_FALSE(Friends::getFbFriendOrInvitableFriendWithId("fb-bob").isNull());

    wait(1);
    refreshSocialFriends();
    EXPECT_EQ(socialAnswers.size(), 2U);
}

TEST_F(Friendship, LateSocialFriendsDoNotReachTheNextPlayer)
{
    refreshSocialFriends();
    GameData::logout();
    signIn(bob);
    answerSocialQueries();
    EXPECT_THAT(outcomes, ElementsAre("abort"));
    EXPECT_TRUE(Friends::fbFriends().empty() && Friends::fbInvitableFriends().empty());
}

TEST_F(Friendship, ANewOpponentBecomesAFriendUnlessKnownAlready)
{
    const auto social = aPlayer("social");
    social->fbID = "fb";
    Cache::fbPlayingFriendsData.put({social->toFriendData()});
    const auto sequel = aHeadsUp("sequel", {ann, aPlayer("cat")});
    sequel->prevGame = aHeadsUp("first", {});
    // Only game a adds anyone: b meets bob again, c's opponent is already a playing social friend,
    // d has no opponent, and sequel follows an earlier game.
    for (const auto& game : {aHeadsUp("a", {ann, bob}), aHeadsUp("b", {bob, ann}), aHeadsUp("c", {ann, social}),
                             aHeadsUp("d", {ann}), sequel})
        Friends::addToFriendIfFirstGame(game);
    EXPECT_THAT(Friends::getPlayersIdsOfFriends(Friends::friends()), ElementsAre("bob"));
    Friends::removeFriendOnLocal(bob);
    EXPECT_EQ(Friends::getCount(), 0);
}

TEST_F(Friendship, EqualRatingsShareARankWithThePlayerFirst)
{
    ann->eloRating = 400;
    // Ranks count from 0 at the highest rating: 500, ann's 400, the friend's 400, 300. Rank 2 is
    // therefore shown as 1, while 4 is past the end and gives -1.
    rankAmong({300, 400, 500});
    EXPECT_EQ(FriendsRanking::getRank(ann), 1);
    for (const auto& [rank, shown] : {std::pair{-1, -1}, {0, 0}, {1, 1}, {2, 1}, {3, 3}, {4, -1}})
        EXPECT_EQ(FriendsRanking::getRankToDisplay(rank), shown);
    GameData::logout();
    EXPECT_EQ(FriendsRanking::getCount(), -1);
}

TEST_F(Friendship, AGainAnnouncesOneOvertakenFriendAndReportsAll)
{
    const auto events = listenTo(AppEvent::JOSTLED_RANKING_FRIEND);
    ann->eloRating = 905;
    rankAmong({950, 930, 910, 900, 800});
    HeadsUps::cache(aHeadsUp("game", {ann, aPlayer("900")}));
    // The loss to 900 announces nothing. The gain to 930 passes 910 and 900 but only draws level
    // with 930, which is not reported.
    GameData::applyEloRatingDiff(-5);
    GameData::applyEloRatingDiff(30);

    ASSERT_EQ(events->size(), 1U);
    const auto& event = events->front();
    EXPECT_EQ(runtime::format("{0} {1} {2}", event.friendPlayer->id, event.playerRank, event.friendRank), "900 1 4");
    EXPECT_EQ(backend.sent(), "friendsJostled");
    EXPECT_EQ(backend.call().args.at(2).toString(), "910,900");
}

TEST_F(Friendship, ChatMessagesAreKeptOnceInOrderAndCountAsRead)
{
    const auto message = [&](const QString& id, int time, const Ref<Player>& to) {
        auto made = make<ChatMessage>(nullptr, to, "", at(time));
        made->id = id;
        return made;
    };
    // The result tells whether anything new was stored: the second batch repeats b but brings a,
    // the third brings nothing.
    EXPECT_TRUE(Chat::cacheMessages({message("b", 2, ann), message("c", 3, bob)}, bob));
    EXPECT_TRUE(Chat::cacheMessages({message("a", 1, ann), message("b", 2, ann)}, bob));
    EXPECT_FALSE(Chat::cacheMessages({message("c", 3, bob)}, bob));
    EXPECT_EQ(idsOf(Chat::getMessagesWith(bob, false)), "a b c");
    EXPECT_TRUE(Chat::getOldestMessage(bob)->readByRecipient && !Chat::getNewestMessage(bob)->readByRecipient);

    Chat::resetNotifsWith(bob);
    EXPECT_FALSE(Chat::getNotifFrom(bob));
    const auto unread = make<ChatNotifCount>();
    unread->opponent = bob;
    unread->count = 3;
    Chat::updateNotifs({unread});
    // An empty update leaves known counts alone.
    Chat::updateNotifs({});
    EXPECT_EQ(Chat::getNotifFrom(bob)->count, 3);
    Chat::resetNotifsWith(bob);
    EXPECT_EQ(Chat::getNotifFrom(bob)->count, 0);
}

} // namespace

} // namespace brivio
