/*
 * Checks that the stores keep the player's state in step with the backend even when the caller
 * passes empty callbacks. Each test makes a call, inspects what was sent, then answers or refuses
 * and reads the state back. Payment, storing and sign-in therefore have to happen in the store's
 * own handling of the answer, not in the caller's callback. Where a callback is given, it records
 * the state it finds, which fixes the order of the store's steps.
 */
#include "game/data/Account.h"
#include "game/data/Achievements.h"
#include "game/data/Challenges.h"
#include "game/data/Chat.h"
#include "game/data/Friends.h"
#include "game/data/HeadsUps.h"
#include "game/data/Themes.h"
#include "game/data/Tournaments.h"
#include "game/model/LoginResult.h"
#include "game/model/Week.h"
#include "game/support/GameFixture.h"
#include "platform/amf/Convert.h"

namespace brivio {

namespace {

using testing::ElementsAre;
using StoreCalls = SignedInFixture;

Ref<Theme> aTheme(int price)
{
    auto theme = withId<Theme>("rugby");
    theme->price = price;
    return theme;
}

// The screen that asked may be gone when the answer comes: these calls are made with no callbacks at all, and the
// store alone must leave the player's state as the backend has it.

TEST_F(StoreCalls, WhatACallPaysIsPaidOnceTheBackendAcceptsWhoeverStillListens)
{
    // The theme and the open challenge are shared by the cases below, which capture them by
    // reference.
    const auto theme = aTheme(30);
    const auto open = aChallenge("open", {bob}, 20);
    Challenges::setChallenges({open});
    // The cases run in order and build on each other: the second expects the challenge created by
    // the first still to be listed. With 100 coins at the start, prices of 15, 20 and 30 leave 85,
    // 65 and 35.
    const struct {
        const char* method;
        std::function<void()> call;
        amf::Value answer;
        int price;
        std::function<bool()> isStored;
    } cases[] = {
        {"ChallengeService/createChallenge", [&] { Challenges::create(theme, 15, {}, {}); },
         amf::toValue(aChallenge("new", {ann}, 15)), 15, [] { return idsOf(Challenges::playerChallenges()) == "new"; }},
        {"ChallengeService/pickUpChallenge", [&] { Challenges::pickUp(open, {}, {}); },
         amf::toValue(aChallenge("open", {bob, ann}, 20)), 20,
         [] { return idsOf(Challenges::playerChallenges()) == "new open" && Challenges::challenges().empty(); }},
        {"ShopService/buyTheme",
         [&] { Themes::buy(theme, {}, {}); },
         {},
         30,
         [&] { return Themes::hasBoughtTheme(theme); }},
    };
    for (const auto& [method, call, answer, price, isStored] : cases) {
        // The balance is read anew for each case because earlier ones have already been paid for.
        const int coins = ann->coins;
        call();
        EXPECT_EQ(backend.call().method, QString(method));
        backend.refuse(BackendError::INVALID_REQUEST_PARAMETERS);
        EXPECT_TRUE(ann->coins == coins && !isStored()) << method << ": a refusal changes nothing";
        // The same call is repeated after the refusal, so a refusal must not block a later try.
        call();
        backend.answer(answer);
        EXPECT_EQ(ann->coins, coins - price) << method;
        EXPECT_TRUE(isStored()) << method;
    }
}

TEST_F(StoreCalls, ANewHeadsUpIsAskedOfItsOpponentAndKeptWithThatOpponentAsAFriend)
{
    const auto theme = aTheme(0);
    // A social id takes precedence over a player id when both are given, and with neither the
    // backend picks the opponent.
    const std::pair<HeadsUps::Opponent, const char*> cases[] = {
        {{.socialId = "fb-bob", .playerId = "bob"}, "HeadsUpService/createGameWithFBPlayer"},
        {{.playerId = "bob"}, "HeadsUpService/createGameWithOpponentId"},
        {{}, "HeadsUpService/createQuickGame"},
    };
    for (const auto& [opponent, method] : cases) {
        // The previous round's game is removed first, so that the one found afterwards can only
        // come from this answer.
        HeadsUps::removeFromCache(aHeadsUp("game", {ann, bob}));
        HeadsUps::create(opponent, theme, {}, {});
        EXPECT_EQ(backend.call().method, QString(method));
        backend.answer(amf::toValue(aHeadsUp("game", {ann, bob})));
        EXPECT_EQ(idsOf(HeadsUps::headsUps()), "game") << method;
    }
    EXPECT_TRUE(Friends::isFriend(bob));

    // The variable starts with a game in it, so it ends up empty only if the callback really runs
    // and hands over none.
    Ref<HeadsUpGame> found = aHeadsUp("stale", {});
    HeadsUps::findQuickGame([&found](const Ref<HeadsUpGame>& game) { found = game; }, {});
    backend.answer();
    EXPECT_TRUE(!found && idsOf(HeadsUps::headsUps()) == "game") << "No game waits: nothing is stored";
}

TEST_F(StoreCalls, SignInsMakeThePlayerCurrentBeforeTheyCallBack)
{
    const auto logins = listenTo(AppEvent::LOGIN);
    const auto result = make<LoginResult>();
    result->player = bob;
    result->email = "bob@example.com";
    result->playerAchievements = {make<PlayerAchievement>(anAchievement("rich", "EARN_COINS", 50, 5))};
    QStringList seen;
    const auto note = [&seen](const char* what) {
        // The current player's id is read when the callback runs, not when it is made, so it shows
        // who is signed in at that moment.
        return [&seen, what] { seen << QString("%1:%2").arg(what, GameData::player->id); };
    };

    Account::openQuietly("bob", "secret", note("quietly"), {});
    backend.answer(amf::toValue(result));
    EXPECT_TRUE(logins->empty()) << "Nothing else of the game wakes up";

    // Putting ann back makes the second sign-in prove the change of player again, and not merely
    // inherit bob from the quiet one.
    GameData::player = ann;
    Account::login("bob", "secret", note("login"), {});
    backend.answer(amf::toValue(result));
    EXPECT_EQ(logins->size(), 1U);
    EXPECT_EQ(Achievements::getPendingAchievementsCount(), 1);
    EXPECT_THAT(seen, ElementsAre("quietly:bob", "login:bob"));
}

TEST_F(StoreCalls, ANewUsernameIsThePlayersBeforeItIsAnnouncedAndANewPasswordSignsOut)
{
    const auto picked = listenTo(AppEvent::USERNAME_PICKED_UP);
    QString named;
    // The callback notes how many events have been heard by then; the text would stay empty if it
    // never ran.
    Account::pickUpUsername("Annie", [&] { named = QString::number(picked->size()); }, {});
    backend.answer();
    EXPECT_EQ(ann->uniqueUsername, "Annie");
    EXPECT_EQ(named, "1") << "The event comes before the screen moves on";

    int settled = 0;
    Account::setPasswordAndLogout(
        "another one", [&settled] { ++settled; }, onFailure());
    // A refusal keeps the player signed in and does not run the success callback. Only the
    // accepted second try does both.
    backend.refuse(BackendError::INVALID_REQUEST_PARAMETERS);
    EXPECT_TRUE(GameData::isSignedIn() && settled == 0);
    Account::setPasswordAndLogout(
        "another one", [&settled] { ++settled; }, onFailure());
    backend.answer();
    EXPECT_TRUE(!GameData::isSignedIn() && settled == 1);
}

TEST_F(StoreCalls, AMessageSentAtATurnsEndGoesWithTheTurnAndIsKeptOnIt)
{
    const auto game = aHeadsUp("game", {ann, bob});
    // The turn belongs to the game, so the message must show up on this same object once the
    // backend has accepted it.
    const auto& turn = game->turns[0];
    Chat::send(bob, "well played", turn);
    EXPECT_EQ(backend.call().args.back().toString(), turn->id);
    backend.answer();
    // Without a turn the last argument is null, and this message does not replace the one kept on
    // the turn.
    Chat::send(bob, "again?");
    EXPECT_TRUE(backend.call().args.back().isNull());
    backend.answer();
    ASSERT_TRUE(turn->chatMessage);
    EXPECT_EQ(turn->chatMessage->content, "well played");
    EXPECT_EQ(turn->chatMessage->turn, turn);
}

TEST_F(StoreCalls, TheNextWeekIsTakenUpWithNobodyWaitingForIt)
{
    Tournaments::updateWeek(aWeek());
    auto next = aWeek();
    // A date seven days on is taken back to the start of its week, so the answer differs from the
    // current week by its start date.
    next->weekStartDate = Week::getStart(at(7 * 24 * 3600 * 1000LL));
    Tournaments::startNewWeek({}, {});
    backend.answer(amf::toValue(next));
    EXPECT_EQ(Tournaments::currentWeek()->weekStartDate, next->weekStartDate);
}

} // namespace

} // namespace brivio
