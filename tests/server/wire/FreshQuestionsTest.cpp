/*
 * Checks which questions a player is given from game to game: fresh ones while the theme still has
 * some, then those asked least often and longest ago. Several tests cut the history theme to a
 * known size, so that games of 20 questions leave an exact remainder to compare with. Calls of the
 * players open the games, questionIds reads a game's list, and play also saves a turn that
 * displayed only a part of it. Sandbox::advance moves the clock between games, which puts the
 * records in an order of time and lets the house take its turns. Memory keeps the tally for the
 * longer runs.
 */
#include "server/play/HeadsUps.h"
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
        // Number 4 becomes "2 | Question 4? | Right 4; Wrong 4; Other 4 | Question 4 ?". The
        // difficulty goes round 1, 2, 3, and the number keeps the texts apart.
        QString lines;
        for (int number = 0; number < count; ++number) {
            lines += QString("%1 | Question %2? | Right %2; Wrong %2; Other %2 | Question %2 ?\n")
                         .arg(1 + number % 3)
                         .arg(number);
        }
        // The old questions have to go before the new ones come in. The new lines begin with a
        // digit and a bar too, so the other order would remove them as well.
        edit("questions/history.txt", "^\\d \\|.*$", "");
        edit("questions/history.txt", "\\A", lines);
    }

    std::vector<Account> housePlayers()
    {
        std::vector<Account> players;
        server->transact([&](Context& context) { players = accounts::housePlayers(context); });
        return players;
    }

    // The ids stay in the order in which the game gives them to this player. play relies on that
    // order when it takes the first ones as those displayed.
    static std::vector<QString> questionIds(const Caller& player, const Ref<Game>& game)
    {
        const auto data = player.get<GameplayData>("GameService/getGameplayData", {game->id, 0});
        std::vector<QString> ids;
        for (const auto& question : data->questions)
            ids.push_back(question->id);
        return ids;
    }

    /// Saves the player's turn as displaying that many of the game's questions, and returns their ids.
    static std::vector<QString> play(const Caller& player, const Ref<Game>& game, int displayed)
    {
        const auto ids = questionIds(player, game);
        // The turn is set in the minute just past, so that none of its times lies in the future.
        // With nine questions the last one is shown at 40 s and answered at 42 s, and the turn
        // ends at 60 s, which is now.
        const Date start = runtime::Clock::now() - 1min;
        // Four parallel arrays with one entry for each displayed question. Nothing else in the
        // call says how many were displayed, so they must all have the same length.
        amf::Array shownAt;
        amf::Array answeredAt;
        amf::Array types;
        amf::Array scores;
        for (int position = 0; position < displayed; ++position) {
            shownAt.emplace_back(start + position * 5s);
            answeredAt.emplace_back(start + position * 5s + 2s);
            types.emplace_back("C");
            scores.emplace_back(position + 1);
        }
        // A turn has the same index in turns as its player has in players, so the seat found by id
        // picks the turn. The player must be one of the game's.
        const auto seat = std::ranges::find(game->players, player.id, [](const auto& each) { return each->id; });
        const auto& turn = game->turns.at(seat - game->players.begin());
        player.succeed("GameService/saveTurn",
                       {turn->id, shownAt, answeredAt, types, scores, start + 1min, amf::Array{}});
        std::vector<QString> shown;
        // The saved turn names no questions, so their ids come from the list by position. Past the
        // end of the list it starts again: position 20 in a list of 20 is the first question.
        for (int position = 0; position < displayed; ++position)
            shown.push_back(ids.at(position % ids.size()));
        return shown;
    }

    static Ref<HeadsUpGame> listed(const Caller& player, const std::function<bool(const HeadsUpGame&)>& wanted)
    {
        for (const auto& game : headsUps(player)) {
            if (wanted(*game))
                return game;
        }
        // Throwing instead of returning null ends the test here when the game has not been opened,
        // and not at a later use of the pointer.
        throw Error("no such game");
    }

    /// Enough tickets for an evening, and every theme.
    void equip(const Caller& player)
    {
        server->transact([&](Context& context) {
            Account account = accounts::load(context, player.id);
            account.tickets = 10000;
            accounts::save(context, account);
            for (const QString& theme : context.edition().activeThemeIds())
                accounts::addBoughtTheme(context, player.id, theme);
        });
    }

    // Counts the loaded questions by theme, which gives Memory::meet the number at which a theme
    // is used up. A theme without questions gets no entry, so at() on the result throws for it.
    std::map<QString, std::size_t> themeSizes()
    {
        std::map<QString, std::size_t> sizes;
        server->transact([&](Context& context) {
            for (const auto& [id, question] : context.content.questions.all())
                ++sizes[question.themeId];
        });
        return sizes;
    }

    // The result is a set, so an id that comes twice counts once. A size of 20 after the known ids
    // are taken away therefore shows that the game gave 20 different questions and that all of
    // those are new.
    static std::set<QString> except(const std::vector<QString>& ids, const std::vector<QString>& removed)
    {
        std::set<QString> kept(ids.begin(), ids.end());
        for (const QString& id : removed)
            kept.erase(id);
        return kept;
    }
};

// Six games of 20 use up the 120 questions exactly, so a single repeat would leave asked with 119
// or fewer. By then the whole theme has been asked, and the tournament's 20 have to be questions
// from outside it. The minute between the games makes the first one's questions the oldest, and
// the last check expects exactly those back, in whatever order.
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

// Ann's 20 and Bob's next 20 add up to the 40 of the theme. Bob has not played the shared turn,
// yet its questions are held back for him, so his own game can only consist of the other 20.
TEST_F(FreshQuestions, TheOpponentSharesTheQuestionsAndTheirOwnGamesKeepThemForTheTurnToCome)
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

// The first game gives 20 of the 24 and displays 4, so 16 + 4 = 20 stay fresh, just enough for the
// second game. If all that were given counted as shown, only 4 fresh ones would be left and the
// check would fail.
TEST_F(FreshQuestions, OnlyTheQuestionsThatATurnDisplayedCountAsShown)
{
    historyOf(24);
    const Caller ann = newPlayer("Ann");
    const auto first = ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"});
    const auto firstIds = questionIds(ann, first);
    const auto shown = play(ann, first, 4);
    Sandbox::advance(1min);
    // The sixteen given but never displayed are as fresh as the four that the first game left out.
    const auto second = questionIds(ann, ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"}));
    EXPECT_THAT(except(second, shown), testing::SizeIs(20));
}

// The 60 questions leave room at each step. The shared game has at most 6 + 6 = 12 to avoid, and
// known ends with no more than 6 + 6 + 6 + 20 = 38 ids, which leaves at least 22 for a game of 20.
TEST_F(FreshQuestions, AGameThatSomeoneElseOpensAvoidsWhatEachPersonWasShown)
{
    historyOf(60);
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    const Account house = housePlayers().front();

    // Ann is shown six in a game of her own, and Bob six in another.
    const auto annsShown = play(ann, ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"}), 6);
    const auto bobsShown = play(bob, bob.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"history"}), 6);

    // Bob opens a game with Ann: neither of them meets a question again.
    const auto shared = questionIds(bob, openHeadsUp(bob, ann));
    std::vector<QString> eitherShown = annsShown;
    eitherShown.insert(eitherShown.end(), bobsShown.begin(), bobsShown.end());
    EXPECT_THAT(except(shared, eitherShown), testing::SizeIs(20));

    // The house opens the second game of a series with Ann: it is drawn for her.
    const auto againstHouse = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {house.id, "history"});
    const auto alsoShown = play(ann, againstHouse, 6);
    Sandbox::advance(60s);
    // The house opens its game during the minute before; without that, listed would throw. The
    // first game of a series has no prevGame, hence the check before its id is read.
    const auto housesOwn =
        listed(ann, [&](const HeadsUpGame& game) { return game.prevGame && game.prevGame->id == againstHouse->id; });
    std::vector<QString> known = eitherShown;
    known.insert(known.end(), alsoShown.begin(), alsoShown.end());
    // Her turn still to be played in Bob's game keeps its questions back too.
    known.insert(known.end(), shared.begin(), shared.end());
    EXPECT_THAT(except(questionIds(ann, housesOwn), known), testing::SizeIs(20));
}

// The first game takes 20 of the 30, the second the 10 left over and 10 of the first's. Then 10 +
// 10 questions have been asked once and 10 twice, so the third game has to be exactly the 20 asked
// once.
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

// The record gets 100 old ids, then old0 a second time, then mostRemembered - 1 new ones. That is
// 99 more than it may keep, so a single old id fits beside the new: old0, as the one asked last
// among them. The seconds between the steps keep their times apart.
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

namespace brivio::server::test {
namespace {

/// What one player met, theme by theme.
struct Memory {
    std::map<QString, std::set<QString>> seen;
    int shown = 0;
    /// Questions met again while their theme still had some that the player had never met.
    int repeats = 0;

    void meet(const QString& theme, const std::vector<QString>& ids, std::size_t themeSize)
    {
        for (const QString& id : ids) {
            ++shown;
            std::set<QString>& known = seen[theme];
            // insert reports false for an id met before. In a theme of 30 that is a repeat while
            // 29 or fewer are known. With all 30 known nothing fresh could have been given
            // instead, so it does not count.
            if (!known.insert(id).second && known.size() < themeSize)
                ++repeats;
        }
    }
};

// Each of the 15 rounds gives Ann four turns and Bob two, hence the 60 and the 30 in the printed
// line. The house's game is opened early in the round and played last, so a game drawn in between
// that gave the same questions would show up as a repeat.
TEST_F(FreshQuestions, AnEveningOfHeadsUpsAgainstTheHouseAndAFriendRepeatsNothingWhileThereIsFresh)
{
    const Caller ann = newPlayer("Ann");
    const Caller bob = newPlayer("Bob");
    equip(ann);
    equip(bob);
    const auto sizes = themeSizes();
    std::vector<QString> themes;
    server->transact([&](Context& context) { themes = context.edition().activeThemeIds(); });
    const Account house = housePlayers().front();
    Memory anns;
    Memory bobs;
    // Counts the turns of both players, whose lengths go 9, 8, 7, 6, 5, 4 and start again. A round
    // takes six turns, so Ann is shown 9 + 7 + 6 + 4 = 26 questions in it and Bob 8 + 5 = 13,
    // which makes 390 and 195 in all.
    int games = 0;
    // From four to nine questions a turn.
    const auto length = [&] { return 4 + (++games * 5) % 6; };
    const auto theme = [&](int number) { return themes.at(static_cast<std::size_t>(number) % themes.size()); };
    const auto find = [](const Caller& player, const QString& id) {
        return listed(player, [&](const HeadsUpGame& game) { return game.id == id; });
    };

    for (int round = 0; round < 15; ++round) {
        // Ann opens a game against the house, which answers it and opens the next one.
        const auto own = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {house.id, theme(round)});
        anns.meet(theme(round), play(ann, own, length()), sizes.at(theme(round)));
        Sandbox::advance(60s);
        const auto housesOwn =
            listed(ann, [&](const HeadsUpGame& game) { return game.prevGame && game.prevGame->id == own->id; });

        // While that turn waits, Bob and Ann play two games of their series, one opened by each.
        const QString bobsTheme = theme(2 * round + 1);
        const auto opened = bob.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {ann.id, bobsTheme});
        bobs.meet(bobsTheme, play(bob, opened, length()), sizes.at(bobsTheme));
        anns.meet(bobsTheme, play(ann, find(ann, opened->id), length()), sizes.at(bobsTheme));
        // The same theme comes back as Bob's choice two rounds later, since 2 * round + 5 = 2 *
        // (round + 2) + 1. Both then meet it with a history behind them.
        const QString annsTheme = theme(2 * round + 5);
        const auto answered = ann.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {bob.id, annsTheme});
        anns.meet(annsTheme, play(ann, answered, length()), sizes.at(annsTheme));
        bobs.meet(annsTheme, play(bob, find(bob, answered->id), length()), sizes.at(annsTheme));

        anns.meet(housesOwn->theme->id, play(ann, housesOwn, length()), sizes.at(housesOwn->theme->id));
        Sandbox::advance(1min);
    }
    std::cout << "Ann was shown " << anns.shown << " questions in 60 heads-ups, " << anns.repeats
              << " of them again; Bob " << bobs.shown << " in 30, " << bobs.repeats << " again\n";
    EXPECT_EQ(anns.repeats, 0);
    EXPECT_EQ(bobs.repeats, 0);
}

// One player stays on one theme until all its questions have been displayed. Memory takes the ids
// in order, so the last game is held to the rule too: with 3 fresh questions left and 8 displayed,
// those 3 have to come first, or the ones before them count as repeats.
TEST_F(FreshQuestions, GameAfterGameOnOneThemeShowsEveryQuestionOnceBeforeAnyAgain)
{
    const Caller ann = newPlayer("Ann");
    equip(ann);
    const std::size_t size = themeSizes().at("football");
    Memory memory;
    int games = 0;
    while (memory.seen["football"].size() < size) {
        const auto game = ann.get<HeadsUpGame>("HeadsUpService/createQuickGame", {"football"});
        memory.meet("football", play(ann, game, 4 + (++games * 5) % 6), size);
        Sandbox::advance(1min);
    }
    std::cout << "All " << size << " football questions were shown in " << games << " games, " << memory.repeats
              << " repeated before\n";
    EXPECT_EQ(memory.repeats, 0);
}

} // namespace
} // namespace brivio::server::test
