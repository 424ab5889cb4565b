/*
 * Builds random players, turns and games in memory for the test routines. The game builders set
 * the players first, then let a generator play one turn for each of them, and finally link the
 * turns to the game and end it. Simulated time inside a turn starts at the epoch, while the end of
 * a game uses the present date. Nothing here fixes a random seed, so results differ between calls.
 */
#include "game/screens/test/TestData.h"

#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeGroupedList.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/data/Themes.h"
#include "game/utils/RandomRange.h"
#include "platform/runtime/Random.h"

namespace brivio::testdata {

namespace {

struct Member {
    const char* id;
    const char* name;
    const char* fbID;
};

constexpr Member STANDARD_CAST[]{
    {"player", "Alice M.", "1001"},
    {"opponent1", "Bruno K.", "1002"},
    {"opponent2", "Chloe T.", "1003"},
    {"opponent3", "David R.", "1004"},
};

// The setting is in seconds and may have a fraction: 1.5 becomes 1500 milliseconds. The
// multiplication comes before the conversion to int, which would otherwise lose the fraction.
Millis configuredSeconds(const char* key)
{
    return Millis(toInt(Config::getNumber(key) * 1000));
}

/// Gives each player of the game a turn that points back to it, and ends the game.
template<class Kind, class Generator>
Ref<Kind> played(Ref<Kind> game, Generator generate, Date endedAt)
{
    // The game must already have its players, as one turn is made for each and an empty list gives
    // a game without turns. A turn is played to its end before it learns its game, and the game is
    // ended only once it holds all turns.
    for (const Ref<Player>& player : game->players) {
        const auto turn = generate(player);
        turn->game = game;
        game->turns.push_back(turn);
    }
    game->end(endedAt);
    return game;
}

Ref<TournamentGame> firstRoundOf(int cup, const Cast& players)
{
    auto game = make<TournamentGame>();
    game->tournamentStep = make<TournamentStep>(cup, 0, 0);
    game->players = players;
    return game;
}

// Works on its own copy, so the caller's list keeps its order and members. Each player gets a
// separate draw, so keptShare is a chance and not an exact share: the result can be empty or
// complete.
Cast someOf(Cast players, double keptShare)
{
    runtime::Random::shuffle(players);
    std::erase_if(players, [keptShare](const auto&) { return drawsAbove(keptShare); });
    return players;
}

} // namespace

bool drawsAbove(double threshold)
{
    return runtime::Random::real() > threshold;
}

Ref<Player> madeUpPlayer(const QString& id, const QString& name)
{
    auto player = make<Player>();
    player->id = id;
    player->uniqueUsername = name;
    return player;
}

Cast standardCast(Names names)
{
    Cast cast;
    for (const Member& member : STANDARD_CAST)
        cast.emplace_back(madeUpPlayer(member.id, names == Names::On ? member.name : ""))->fbID = member.fbID;
    return cast;
}

Cast shareCast()
{
    Cast cast{madeUpPlayer("player", "Fake.Player.LONG"), madeUpPlayer("opponent1", "Fake.Opponent.1.LONG")};
    for (const Ref<Player>& player : cast) {
        if (drawsAbove(0.3))
            AvatarPicture::setRandomAvatarForPlayer(*player);
    }
    return cast;
}

Ref<Player> fakeTicketPlayer(int tickets)
{
    auto player = madeUpPlayer("FakePlayer");
    player->createdAt = runtime::Clock::now();
    player->tickets = tickets;
    return player;
}

// The turn must be blank, since positions start at 0. One question is always played, even with a
// very short limit. With the default times, question 0 appears at 0 ms and is answered at, say,
// 5000 ms, and the delay is then added before question 1. About four answers in five are correct.
// A turn still unfinished at the deadline is timed out at the time reached, which can lie past
// that deadline.
void playTurn(Turn& turn, Millis quickest, Millis slowest)
{
    const Date deadline = Date() + configuredSeconds(Turn::MAX_TURN_TIME);
    Date time;
    int position = 0;
    do {
        turn.questionDisplayed(position, time);
        time += quickest + Millis(randRange(0, static_cast<int>((slowest - quickest).count())));
        const int difficulty = randRange(1, 3);
        turn.answer(position++, time, difficulty, drawsAbove(0.2) ? Turn::ANSWER_CORRECT : Turn::ANSWER_WRONG);
        time += configuredSeconds(Turn::DELAY_AFTER_ANSWER);
    } while (!turn.isFinished() && time < deadline);
    if (!turn.isFinished())
        turn.timeOut(time);
}

Ref<TournamentTurn> genTournamentTurn(const Ref<Player>& player)
{
    auto turn = make<TournamentTurn>();
    turn->player = player;
    playTurn(*turn, Millis(1000), Millis(2000));
    return turn;
}

Ref<HeadsUpGame> genHeadsUp(const Cast& players)
{
    const RefList<Theme> themes = Themes::themes();
    const auto game = make<HeadsUpGame>();
    game->players = players;
    game->theme = itemAt(themes, runtime::Random::below(static_cast<int>(themes.size())));
    game->score = {0, 0};
    return played(game, genTurn<HeadsUpTurn>, ServerDate::get());
}

Ref<TournamentGame> genTwoPlayersRound(const Cast& players)
{
    return played(firstRoundOf(0, players), genTurn<TournamentTurn>, ServerDate::get());
}

Ref<TournamentGame> genFourPlayersRound(const Cast& players)
{
    return played(genTournamentHeader(players), genTournamentTurn, runtime::Clock::now());
}

Ref<TournamentGame> genTournamentHeader(const Cast& players)
{
    return firstRoundOf(randRange(0, 2), players);
}

// Needs at least two players: at() throws if one is missing, and that check comes before the
// unchecked indexing below. The index 1 - index picks the other player, so 0 writes to 1 and 1
// writes to 0.
Ref<ChallengeGame> genChallenge(const Cast& players)
{
    constexpr std::array messages{"Good luck, you will need it!", "We shall see about that."};
    auto game = make<ChallengeGame>();
    game->theme = make<Theme>(nullptr, "Sciences");
    game->players = {players.at(0), players.at(1)};
    for (const int index : {0, 1}) {
        const auto& turn = game->turns.emplace_back(make<Turn>());
        turn->player = players[index];
        turn->chatMessage = make<ChatMessage>(players[index], players[1 - index], messages[index]);
    }
    return game;
}

// Four players make twelve candidates, of which about seven remain on average.
Cast genWeeklyChampions(const Cast& players)
{
    Cast candidates;
    for (int copy = 0; copy < 3; ++copy)
        candidates.insert(candidates.end(), players.begin(), players.end());
    return someOf(candidates, 0.6);
}

Cast genHomeChampions(const Cast& players)
{
    return someOf(players, 0.3);
}

void genList(HomeGroupedList& list)
{
    std::vector<HomeRowDescriptor> friends;
    // A first row always, a second one two times out of three, a third one two times out of nine.
    while (randRange(1, 3) > static_cast<int>(friends.size())) {
        friends.push_back(HomeGroupedList::getStandardDataDescriptor(
            make<Avatar>(make<Player>()), vec::Markup::escape("Friend N." + QString::number(friends.size() + 1)),
            drawsAbove(0.5) ? "Already playing" : "", ControlFactory::getButton("Invite", ButtonsTheme::ORANGE_SMALL)));
    }
    const auto button = [](const QString& label, const char* style) {
        return std::vector{HomeGroupedList::getCustomDataDescriptor(ControlFactory::getButton(label, style))};
    };
    list.setGroups({
        {"My turn", {}},
        {"Friends", friends},
        {std::nullopt, button("Create challenge", ButtonsTheme::GREEN)},
        {std::nullopt, button("Shake challenges", ButtonsTheme::BLUE)},
        {"Their turn", {}},
    });
}

} // namespace brivio::testdata
