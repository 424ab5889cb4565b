/*
 * Plays whole games through the remote calls of one or more players and checks what their next
 * lists, balances and profiles say. Tests that need time to pass move the sandbox clock, after
 * which house players have taken their turns. Two tests skip the calls and run house turns
 * directly inside a transaction, where they can look at the times of each question and answer.
 */
#include "server/play/House.h"
#include "server/wire/ServerTest.h"

#include <QImage>

namespace brivio::server::test {
namespace {

using Play = ServerTest;
using testing::ElementsAre;
using testing::IsEmpty;

QStringList contents(const RefList<ChatMessage>& messages)
{
    QStringList texts;
    for (const auto& message : messages)
        texts += message->content;
    return texts;
}

TEST_F(Play, AHousePlayerAnswersWithinAMinuteAndGoesOnWithTheSeries)
{
    const Caller ann = newPlayer("Ann");
    // Nobody has a game waiting for an opponent, so Ann has to create one, which a house player
    // then answers.
    EXPECT_TRUE(ann.call("HeadsUpService/getQuickGame").isNull());
    const auto first = ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"music"});
    ann.play(first, 5);

    Sandbox::advance(60s);
    ASSERT_EQ(headsUps(ann).size(), 1U);
    const auto second = headsUps(ann).front();
    EXPECT_EQ(second->prevGame->id, first->id);
    EXPECT_EQ(second->prevGame->nextGame, second);
    EXPECT_EQ(second->prevGame->winner->id, ann.id);
    EXPECT_EQ(second->getNextPlayer()->id, ann.id);
    // Scores follow the order of the players. The house player opened this game and is first, so
    // Ann's win is the second number.
    EXPECT_THAT(second->score, ElementsAre(0, 1));
    // Asking for changes since this very moment gives nothing, although the game itself is still
    // open.
    EXPECT_THAT(headsUps(ann, runtime::Clock::now()), IsEmpty());

    ann.play(second, 5);
    // Ann's turn above ends the second game, her second win. The game that she opens here is the
    // third win once the house player has answered it, hence the 3 after the next minute.
    ann.play(ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {second->players[0]->id, "music"}), 5);
    Sandbox::advance(60s);
    EXPECT_THAT(headsUps(ann).front()->score, ElementsAre(0, 3));
}

TEST_F(Play, HousePlayersGetBetterUpTheLadderAndAHumanPaceCanBeatThem)
{
    // This test makes no player, so it starts the server itself.
    start();
    server->transact([](Context& context) {
        // The median of 101 turns, counted from the first question to the finish, evens out the
        // chance in a single turn. After sorting, index 101 / 2 = 50 has fifty times on either
        // side.
        const auto medianSeconds = [&](const Account& player) {
            std::vector<double> times;
            for (int count = 0; count < 101; ++count) {
                const auto game = games::createOnTheme(context, Mode::HeadsUp, {player.id}, "music");
                const server::Run run = house::playTurn(context, game, player);
                EXPECT_TRUE(run.isPlausible());
                times.push_back(runtime::toSeconds(*run.finishedAt - run.questionTimes.front()));
            }
            std::ranges::sort(times);
            return times[times.size() / 2];
        };
        const auto players = accounts::housePlayers(context);
        // The house players are ordered from slowest to fastest. The accepted ranges, 44 to 60, 28
        // to 40 and 16 to 24 seconds, do not overlap, so passing all three also proves the order.
        EXPECT_THAT(medianSeconds(players.front()), testing::DoubleNear(52, 8));
        EXPECT_THAT(medianSeconds(players[players.size() / 2]), testing::DoubleNear(34, 6));
        EXPECT_THAT(medianSeconds(players.back()), testing::DoubleNear(20, 4));
    });
}

TEST_F(Play, AHousePlayerOutrunByTheFirstTurnIsCutShortWhereItsReplayEnds)
{
    const Caller ann = newPlayer("Ann");
    server->transact([&](Context& context) {
        const int target = context.getInt(Turn::SCORE_TO_REACH);
        const Millis pause = context.getSeconds(Turn::DELAY_AFTER_ANSWER);
        // Ann reaches the target in 12 seconds, three points an answer.
        server::Run fast;
        const Date begun = context.now() - 1h;
        for (int score = 0; score < target; score += 3) {
            // The size is read before the new time is added, so the first question is at the start
            // itself, the second 3 seconds later and the third after 6, answered at 7.5.
            fast.questionTimes.push_back(begun + fast.questionTimes.size() * 3s);
            fast.answerTimes.push_back(fast.questionTimes.back() + 1500ms);
            fast.answerTypes.push_back(Turn::ANSWER_CORRECT);
            // The last step is capped, so the run ends on the target exactly even when that is no
            // multiple of three.
            fast.scores.push_back(std::min(score + 3, target));
        }
        fast.finishedAt = fast.answerTimes.back();
        // A length of time and not a date, because the house player's turn starts at another
        // moment; below it is counted from that turn's own first question. It includes the pause
        // that follows Ann's last answer.
        const Millis annsRace = fast.answerTimes.back() - fast.questionTimes.front() + pause;

        const Account house = accounts::housePlayers(context).front();
        int cut = 0;
        for (int count = 0; count < 20; ++count) {
            auto game = games::createOnTheme(context, Mode::HeadsUp, {ann.id}, "music");
            games::addPlayer(context, game, house.id);
            // Ann created the game, so the first turn is hers. It must be recorded before the
            // house player plays, whose turn is cut by it.
            game.turns[0].record(fast);
            const server::Run run = house::playTurn(context, game, house);
            ASSERT_TRUE(run.isPlausible());
            const Date cutAt = run.questionTimes.front() + annsRace;
            // A house player who reaches the target in time is not cut, but must then have
            // finished before the cut.
            if (!run.scores.empty() && run.scores.back() >= target) {
                EXPECT_LT(*run.finishedAt, cutAt);
                continue;
            }
            ++cut;
            EXPECT_EQ(run.finishedAt, cutAt);
            EXPECT_TRUE(std::ranges::all_of(run.questionTimes, [&](Date at) { return at < cutAt; }));
            EXPECT_TRUE(std::ranges::all_of(run.answerTimes, [&](Date at) { return at < cutAt; }));
        }
        // Without this the test would pass if no turn had been cut at all. The first house player
        // is the slowest, so among twenty turns some are bound to fall behind Ann's.
        EXPECT_GT(cut, 0);
    });
}

TEST_F(Play, PeopleAreMatchedWithPeopleFirstAndOnlyOncePerPair)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    for (int count = 0; count < 2; ++count) {
        const auto game = ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"music"});
        ann.play(game, 10);
        // No opponent is known yet, so the message names no receiver and is tied to Ann's turn
        // instead.
        ann.succeed("ChatService/sendMessage", {nullptr, "Beat that", game->turns[0]->id});
    }
    // Both open games are Ann's own, and she is not offered them.
    EXPECT_TRUE(ann.call("HeadsUpService/getQuickGame").isNull());

    const auto joined = bob.get<HeadsUpGame>("HeadsUpService/getQuickGame");
    EXPECT_EQ(joined->turns[0]->chatMessage->content, "Beat that");
    // Ann's second game is still open, but Bob already plays one with her.
    EXPECT_TRUE(bob.call("HeadsUpService/getQuickGame").isNull());
    EXPECT_EQ(bob.update()->friends.at(0)->playerId, ann.id);
    // Ann sent two messages, and the one on the game that Bob has not joined is not counted.
    EXPECT_EQ(bob.update()->chatNotifications.at(0)->count, 1);
    EXPECT_TRUE(bob.list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr}).at(0)->isTurnMessage());

    // A minute is enough for a house player to answer, as in the first test, but Bob's turn must
    // be left to Bob.
    Sandbox::advance(60s);
    EXPECT_FALSE(headsUps(bob).at(0)->isFinished());
}

TEST_F(Play, ListsHoldOnlyWhatChangedAndAGivenUpSeriesStartsAfresh)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const auto game = openHeadsUp(ann, bob);
    // Puts the opening of the game before the date, so that only later changes can show up in the
    // lists.
    Sandbox::advance(1s);
    const Date since = runtime::Clock::now();
    // Fetching the questions is no change to the game, so it does not bring it back into the list.
    ann.succeed("GameService/getGameplayData", {game->id, 0});
    EXPECT_THAT(headsUps(ann, since), IsEmpty());

    bob.succeed("HeadsUpService/giveUpGame", {ann.id});
    // Ann's turn arrives after Bob gave up. It is accepted, yet the game stays given up by Bob.
    ann.play(game, 10);
    EXPECT_EQ(headsUps(ann, since).at(0)->givenUpBy->id, bob.id);
    // The game leaves Bob's list as soon as he gives up, and Ann's once she has seen the result.
    EXPECT_THAT(headsUps(bob), IsEmpty());
    ann.succeed("HeadsUpService/sawGivenUpResult", {game->id});
    EXPECT_THAT(headsUps(ann), IsEmpty());
    // Playing a game that was given up brings Ann no coins beyond the 100 she started with.
    EXPECT_EQ(ann.player()->coins, 100);
    EXPECT_EQ(ann.player()->eloRating, 1500);

    // The same two players would otherwise continue their series, with this game linked to the one
    // before.
    EXPECT_EQ(openHeadsUp(bob, ann)->prevGame, nullptr);
    EXPECT_EQ(headsUps(ann, since).size(), 1U);
}

TEST_F(Play, BothPlayersGetTheSameQuestionsInTheirOwnLanguage)
{
    const Caller ann = newPlayer("Ann");
    Caller bob = newPlayer("Bob");
    // The first line of the answer is the cluster, which decides the language of Bob's later
    // calls. German gets the same cluster as English.
    bob.cluster = server->handle({"POST", "/getCluster", {}, "language=fr"}).body.split('\n').front();
    EXPECT_EQ(server->handle({"POST", "/getCluster", {}, "language=de"}).body, "UK\nGB");

    const auto game = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {bob.id, "flags"});
    // The last argument chooses the pictures: 2 is checked for the large ones of 288 pixels, 0 for
    // the small ones of 72, and -1 brings no questions at all.
    const auto english = ann.get<GameplayData>("GameService/getGameplayData", {game->id, 2})->questions;
    const auto french = bob.get<GameplayData>("GameService/getGameplayData", {game->id, 0})->questions;
    ASSERT_EQ(english.size(), 20U);
    // The ids must agree in their order too, as both players have to meet the same question at the
    // same place.
    EXPECT_TRUE(std::ranges::equal(english, french, {}, &Question::id, &Question::id));
    EXPECT_NE(english[0]->question, french[0]->question);
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(english[0]->picHigh.toLatin1()), "JPEG").size(), QSize(288, 288));
    EXPECT_EQ(QImage::fromData(QByteArray::fromBase64(french[0]->picLow.toLatin1()), "JPEG").size(), QSize(72, 72));
    EXPECT_THAT(ann.get<GameplayData>("GameService/getGameplayData", {game->id, -1})->questions, IsEmpty());
}

TEST_F(Play, HousePlayersPostAndTakeChallenges)
{
    const Caller ann = newPlayer("Ann");
    const auto offered = ann.list<ChallengeGame>("ChallengeService/getChallengeList");
    ASSERT_EQ(offered.size(), 4U);
    // A challenge on offer has its poster's turn behind it, with a score to beat.
    EXPECT_TRUE(std::ranges::all_of(offered, [](const auto& each) { return each->turns[0]->score >= 10; }));
    const auto profile = ann.get<PlayerProfileResult>("AppService/getPlayerProfile", {offered[0]->players[0]->id});
    EXPECT_TRUE(findFirst(profile->challenges, hasId(offered[0]->id)));

    ann.play(createChallenge(ann, 30), 5);
    Sandbox::advance(5min);
    const auto taken = ann.list<ChallengeGame>("ChallengeService/getPlayerChallenges").at(0);
    EXPECT_EQ(taken->winner->id, ann.id);
    // The stake of 30 left Ann's 100 coins when she posted the challenge. Winning does not pay by
    // itself: seeing the result brings the pot of both stakes, 70 + 60 = 130.
    EXPECT_EQ(ann.player()->coins, 70);
    ann.succeed("GameService/sawResults", {taken->id});
    EXPECT_EQ(ann.player()->coins, 130);
    EXPECT_THAT(ann.list<ChallengeGame>("ChallengeService/getPlayerChallenges"), IsEmpty());
}

TEST_F(Play, AChallengeTurnPlayedOfflineCountsUnlessThePotIsPaid)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    for (const bool isCollected : {false, true}) {
        const int before = bob.player()->coins;
        const auto created = createChallenge(ann, 20);
        ann.play(created, 30);
        // Bob's turn is made now but saved an hour later, like that of a device without a
        // connection. His 10 seconds beat Ann's 30.
        const auto turn = bob.winningTurn(*bob.get<Game>("ChallengeService/pickUpChallenge", {created->id}), 10);
        Sandbox::advance(1h);
        if (isCollected)
            ann.succeed("GameService/sawResults", {created->id});
        bob.succeed("GameService/saveTurn", turn);
        ann.succeed("GameService/sawResults", {created->id});
        // If the pot is still there, Bob wins it: -20 for the stake and +40 make +20. If Ann has
        // collected it during his absence, his better turn comes too late and the stake is lost.
        EXPECT_EQ(bob.player()->coins - before, isCollected ? -20 : 20);
        // The sum stays at what the two started with, so the pot is paid once, even in the second
        // round, where Ann reports seeing the result twice.
        EXPECT_EQ(ann.player()->coins + bob.player()->coins, 200);
    }
}

TEST_F(Play, ALeftTournamentRoundIsLostOnceAndTicketsAreChecked)
{
    configure("TICKETS_REGEN_MAX", "1");
    const Caller ann = newPlayer("Ann");
    const auto game = enterStep(ann, 0, 0, 0);
    ASSERT_EQ(game->turns.size(), 4U);
    // The three opponents have played already, and Ann's turn is the one left open.
    EXPECT_EQ(std::ranges::count_if(game->turns, &Turn::isFinished), 3);
    ann.succeed("TournamentService/startedTournament");

    // Asking for the week after starting the round, without a saved turn, means that Ann left it.
    // The loss comes as an error that carries the week with the finished tournament.
    const auto lost = ann.call("TournamentService/getPlayerWeek").record<BackendError>();
    EXPECT_EQ(lost->code, BackendError::TOURNAMENT_LOST_FORCED);
    EXPECT_TRUE(lost->errorData.record<PlayerTournamentWeek>()->tournament->isFinished());
    // A turn saved after the loss changes nothing: the best step stays at its default. The next
    // call returns the week itself, as the loss is reported once.
    ann.play(game, 5);
    EXPECT_TRUE(ann.get<PlayerTournamentWeek>("TournamentService/getPlayerWeek")->bestStep->isDefault());

    const auto refused = ann.call("TournamentService/enterStep", {game->tournamentStep, runtime::Clock::now()});
    EXPECT_EQ(refused.record<BackendError>()->code, BackendError::NOT_ENOUGH_TOURNAMENT_TICKETS);
    // The single ticket went on the lost round. The refusal carries the player, so that the device
    // can show the true number.
    EXPECT_EQ(refused.record<BackendError>()->errorData.record<Player>()->tickets, 0);
}

TEST_F(Play, AGameIsOpenedOnlyWithTheTicketsOfItsTurnButAPlayedTurnIsAlwaysCharged)
{
    // Set before the players are made, so that each starts with one ticket and a single turn uses
    // it up.
    configure("TICKETS_REGEN_MAX", "1");
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const Caller cat = newPlayer("Cat");
    const auto game = openHeadsUp(ann, bob);
    ann.play(game, 10);
    const auto offered = createChallenge(cat, 20);
    cat.play(offered, 10);
    ASSERT_EQ(ann.player()->tickets, 0);

    const std::vector<std::pair<QString, amf::Array>> opening{
        {"HeadsUpService/createGameWithOpponentId", {cat.id, "history"}},
        {"HeadsUpService/createQuickGame", {"history"}},
        {"ChallengeService/createChallenge", {"science", 20}},
        {"ChallengeService/pickUpChallenge", {offered->id}},
    };
    // None of the four ways into a new game is open to Ann, whether she would create it or join
    // it.
    for (const auto& [method, arguments] : opening)
        EXPECT_EQ(ann.refusal(method, arguments), BackendError::NOT_ENOUGH_TICKETS) << method.toStdString();

    // Whoever finished a game opens the next one of the series for free, out of tickets or not.
    bob.play(game, 10);
    const auto next = openHeadsUp(bob, ann);
    EXPECT_EQ(next->prevGame->id, game->id);
    bob.play(next, 10);
    // A turn played on another device while this one still had the ticket is charged all the same.
    ann.play(next, 10);
    // The balance goes below zero rather than the turn being dropped: Ann had 0 tickets, and this
    // turn costs one.
    EXPECT_EQ(ann.player()->tickets, -1);
}

TEST_F(Play, RankingsAndProfilesFollowTheGames)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const auto rankOf = [&](const Caller& player) {
        const auto ranking = ann.list<GlobalRank>("AppService/getGlobalRankings");
        // Players with equal results share an entry, so the search goes through the players of
        // each rank.
        return findFirst(ranking, [&](const auto& rank) { return !!findFirst(rank->players, hasId(player.id)); })->rank;
    };
    EXPECT_EQ(rankOf(ann), rankOf(bob));
    const auto game = openHeadsUp(ann, bob);
    ann.play(game, 20);
    bob.play(game, 12);
    // A smaller number is the better rank; Bob's 12 seconds beat Ann's 20.
    EXPECT_LT(rankOf(bob), rankOf(ann));

    const auto profile = ann.get<PlayerProfileResult>("AppService/getPlayerProfile", {bob.id});
    EXPECT_TRUE(profile->isComplete());
    EXPECT_EQ(profile->globalRank, rankOf(bob));
    // Bob has played one turn, so his average is that turn's 12 seconds, in milliseconds.
    EXPECT_EQ(profile->averageTime, 12'000);
    EXPECT_EQ(profile->winStreakRecord, 1);
    EXPECT_EQ(profile->tournamentWeekMedal, -1);
    // Bob's one win is counted in the first of the three pairs, and the others stay at zero.
    EXPECT_THAT(profile->categoriesStats, ElementsAre(ElementsAre(1, 0), ElementsAre(0, 0), ElementsAre(0, 0)));
}

TEST_F(Play, ChatPagesByDateCountsUnreadAndStopsAFlood)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    for (const char* text : {"1", "2", "3", "4", "5", "6"})
        ann.succeed("ChatService/sendMessage", {bob.id, text, nullptr});
    EXPECT_EQ(bob.update()->chatNotifications.at(0)->count, 6);

    const auto latest = bob.list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr});
    // Without a date the newest four of the six come, oldest first.
    EXPECT_THAT(contents(latest), ElementsAre("3", "4", "5", "6"));
    // The date itself is excluded in both directions: before "3" there are "1" and "2", and after
    // "1" there are five, which also shows that the limit of four does not apply there.
    const auto older = bob.list<ChatMessage>("ChatService/loadOldMessages", {ann.id, *latest[0]->sentAt});
    EXPECT_THAT(contents(older), ElementsAre("1", "2"));
    EXPECT_EQ(ann.list<ChatMessage>("ChatService/loadNewMessages", {bob.id, *older[0]->sentAt}).size(), 5U);
    // Loading the messages has marked them as read.
    EXPECT_EQ(bob.update()->chatNotifications.at(0)->count, 0);
    // Eve asks for her own chat with Ann and must not see Bob's.
    EXPECT_THAT(newPlayer("Eve").list<ChatMessage>("ChatService/loadNewMessages", {ann.id, nullptr}), IsEmpty());

    for (int count = 0; count < 30; ++count)
        bob.succeed("ChatService/sendMessage", {ann.id, "spam", nullptr});
    // Thirty messages in a row are accepted and the next one is refused.
    EXPECT_EQ(bob.refusal("ChatService/sendMessage", {ann.id, "spam", nullptr}), BackendError::TOO_MANY_MESSAGES);
}

} // namespace
} // namespace brivio::server::test
