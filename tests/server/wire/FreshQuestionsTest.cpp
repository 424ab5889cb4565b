#include "server/store/Accounts.h"
#include "server/store/Asked.h"
#include "server/wire/ServerTest.h"

#include <ranges>

namespace brivio::server::test {
namespace {

using testing::UnorderedElementsAreArray;

class FreshQuestions : public ServerTest {
protected:
    /// Makes the history theme exactly that many questions, of every difficulty.
    void historyOf(int count)
    {
        QString lines;
        for (int number = 0; number < count; ++number) {
            lines += QString("%1 | Question %2? | Right %2; Wrong %2; Other %2 | Question %2 ?\n")
                         .arg(1 + number % 3)
                         .arg(number);
        }
        edit("questions/history.txt", "^\\d \\|.*$", "");
        edit("questions/history.txt", "\\A", lines);
    }

    std::vector<Account> housePlayers()
    {
        std::vector<Account> players;
        server->transact([&](Context& context) { players = accounts::housePlayers(context); });
        return players;
    }

    static std::vector<QString> questionIds(const Caller& player, const Ref<Game>& game)
    {
        const auto data = player.get<GameplayData>("GameService/getGameplayData", {game->id, 0});
        std::vector<QString> ids;
        for (const auto& question : data->questions)
            ids.push_back(question->id);
        return ids;
    }

    static std::set<QString> except(const std::vector<QString>& ids, const std::vector<QString>& removed)
    {
        std::set<QString> kept(ids.begin(), ids.end());
        for (const QString& id : removed)
            kept.erase(id);
        return kept;
    }
};

TEST_F(FreshQuestions, SixHeadsUpsOnOneThemeRepeatNothingAndTheOtherModesAvoidWhatWasAsked)
{
    historyOf(120);
    const Caller ann = newPlayer("Ann");
    std::vector<std::vector<QString>> games;
    std::set<QString> asked;
    for (const Account& house : housePlayers() | std::views::take(6)) {
        const auto game = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {house.id, "history"});
        games.push_back(questionIds(ann, game));
        // Asking again repeats the same list and counts nothing.
        EXPECT_EQ(questionIds(ann, game), games.back());
        asked.insert(games.back().begin(), games.back().end());
        Sandbox::advance(1min);
    }
    EXPECT_EQ(asked.size(), 120U);

    std::vector<QString> tournament = questionIds(ann, enterStep(ann, 0, 0, 0));
    EXPECT_EQ(tournament.size(), 20U);
    EXPECT_THAT(except(tournament, {asked.begin(), asked.end()}), testing::SizeIs(20));

    // Once the theme is used up, the questions asked longest ago come back first.
    const auto again = ann.get<ChallengeGame>("ChallengeService/createChallenge", {"history", 10});
    EXPECT_THAT(questionIds(ann, again), UnorderedElementsAreArray(games.front()));
}

TEST_F(FreshQuestions, TheOpponentSharesTheQuestionsAndCountsThemAsAsked)
{
    historyOf(40);
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const auto shared = openHeadsUp(ann, bob);
    const auto annIds = questionIds(ann, shared);
    EXPECT_EQ(questionIds(bob, shared), annIds);

    const auto bobsOwn = questionIds(bob, bob.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"}));
    EXPECT_THAT(except(bobsOwn, annIds), testing::SizeIs(20));
}

TEST_F(FreshQuestions, AUsedUpThemeRepeatsTheLeastAskedFirst)
{
    historyOf(30);
    const Caller ann = newPlayer("Ann");
    const auto quickGame = [&] {
        Sandbox::advance(1min);
        return questionIds(ann, ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"}));
    };
    const auto first = quickGame();
    const auto second = quickGame();
    // The ten never asked, then ten of the first game's.
    EXPECT_THAT(except(second, first), testing::SizeIs(10));

    // Now each question has been asked once, except the ten of both games: those wait.
    std::set<QString> onceOnly = except(first, second);
    const auto secondOnly = except(second, first);
    onceOnly.insert(secondOnly.begin(), secondOnly.end());
    EXPECT_THAT(quickGame(), UnorderedElementsAreArray(onceOnly));
}

TEST_F(FreshQuestions, APlayersRecordKeepsOnlyTheLatestQuestions)
{
    const Caller ann = newPlayer("Ann");
    const auto ids = [](QString prefix, int count) {
        std::vector<QString> made;
        for (int number = 0; number < count; ++number)
            made.push_back(prefix + QString::number(number));
        return made;
    };
    server->transact([&](Context& context) { asked::record(context, ann.id, ids("old", 100)); });
    Sandbox::advance(1s);
    server->transact([&](Context& context) { asked::record(context, ann.id, {"old0"}); });
    Sandbox::advance(1s);
    server->transact([&](Context& context) {
        asked::record(context, ann.id, ids("new", asked::mostRemembered - 1));
        const Familiarities record = asked::load(context, ann.id);
        EXPECT_EQ(record.size(), static_cast<std::size_t>(asked::mostRemembered));
        EXPECT_EQ(record.at("old0").times, 2);
        EXPECT_FALSE(record.contains("old1"));
        EXPECT_EQ(record.at("new0").times, 1);
    });
}

} // namespace
} // namespace brivio::server::test
