/*
 * Makes the records that tests play with: rules, players, games, a tournament week and
 * achievements. Times count from the sandbox's launch, which ties them to the test clock. aGame()
 * joins a game with one turn per player, the public makers add what their kind of game needs, and
 * play() then runs those turns and ends the game.
 */
#include "game/support/Samples.h"

#include "game/model/Week.h"
#include "support/Sandbox.h"

namespace brivio {

namespace {

// G is the kind of game and T its turn. The turns follow the order of the players, which play()
// counts on, and a turn's id joins both ids, such as "first/ann".
template<class G, class T>
Ref<G> aGame(const QString& id, const RefList<Player>& players)
{
    // The game carries the launch as its update time, while the turns are left without one.
    auto game = withId<G>(id, at(0));
    game->players = players;
    for (const auto& player : players) {
        const auto turn = withId<T>(id + '/' + player->id);
        turn->player = player;
        turn->game = game;
        game->turns.push_back(turn);
    }
    return game;
}

// The first answer brings 3 points at once and the second another 3 after `time` milliseconds,
// which makes the 6 of TURN_SCORE_TO_REACH. With TIMED_OUT the second question stays unanswered
// and only the first 3 points are earned.
void playTurn(Turn& turn, int time)
{
    turn.questionDisplayed(0, at(0));
    turn.answer(0, at(0), 3, Turn::ANSWER_CORRECT);
    turn.questionDisplayed(1, at(0));
    if (time == TIMED_OUT)
        turn.timeOut(at(60'000));
    else
        turn.answer(1, at(time), 3, Turn::ANSWER_CORRECT);
}

Ref<TournamentChampionship> aChampionship()
{
    // One round object stands in both places, so a change to it shows in both.
    const auto round = make<TournamentRound>();
    round->rewards = {make<TournamentRankReward>(50, "NS"), make<TournamentRankReward>(20, "RF"),
                      make<TournamentRankReward>(0, "N"), make<TournamentRankReward>(0, "N")};
    auto championship = make<TournamentChampionship>();
    championship->rounds = {round, round};
    return championship;
}

} // namespace

amf::Map sampleConfig()
{
    // playTurn() and play() lean on two of these values: TURN_SCORE_TO_REACH is two answers of 3
    // points, and TURN_MAX_TURN_TIME is the 60'000 milliseconds at which turns time out and games
    // end. Change them together.
    return {
        {"ACTIVATE_SOCIAL_TICKET", "false"},
        {"MINIMUM_TURNS_FOR_ADS", 1000},
        {"ADS_GAMES_INTERVAL", 3},
        {"SUGGEST_BUY_COINS_GAMES_INTERVAL", 1000},
        {"TURN_SCORE_TO_REACH", 6},
        {"TURN_WRONG_ANSWER_MALUS", -1},
        {"TURN_MAX_TURN_TIME", 60},
        {"JOSTLE_QUESTION_PRICES_COINS", amf::Array{5, 10}},
        {"SHAKE_THEMES_PRICE_COINS", 7},
        {"HEADSUP_COINS_FOR_WINNER", 20},
        {"HEADSUP_COINS_FOR_LOSER", 5},
        {"HEADSUP_COINS_FOR_TIMEOUT", 2},
        {"HEADSUP_DELAY_BEFORE_NUDGE_SECONDS", 100},
        {"HEADSUP_LOCAL_NUDGE_PLANNING", amf::Array{3600, 86400, 259200}},
        {"HEADSUP_TICKET_FEE", 1},
        {"CHALLENGE_TICKET_FEE", 1},
        {"TOURNAMENT_TICKET_FEE", 2},
        {"ELO_K_FACTORS_HEADSUP", amf::Array{5, 20, 32}},
        {"ELO_K_FACTORS_CHALLENGE", amf::Array{5, 20, 32}},
        {"ELO_K_FACTORS_TOURNAMENT", amf::Array{5, 10, 20}},
        {"TICKETS_REGEN_NUMBER", 1},
        {"TICKETS_REGEN_DURATIONS", amf::Array{600, 1200}},
        {"TICKETS_REGEN_MAX", 5},
        {"TICKETS_REGEN_NUMBER_PREMIUM", 2},
        {"TICKETS_REGEN_DURATIONS_PREMIUM", amf::Array{300}},
        {"TICKETS_REGEN_MAX_PREMIUM", 10},
        {"PREMIUM_HEADSUP_EARNED_COINS_MULTIPLICATOR", 2},
        {"PREMIUM_THEME_PRICE_MULTIPLICATOR", 0.8},
        {"TURNS_PLAYED_NON_PAYING_USER", 5},
        {"TURNS_PLAYED_FOR_AVATAR", 10},
        {"SUBSCRIBE_TEST_GROUPS_SPLITS", amf::Array{0, 0, 1, 0, 0, 0, 0, 0}},
        {"WEEK_DURATION", 604'800'000},
        {"WEEK_OFFSET", 345'600'000},
    };
}

Date at(qint64 milliseconds)
{
    return test::Sandbox::launchDate + Millis(milliseconds);
}

Ref<Player> aPlayer(const QString& id, int eloRating)
{
    auto player = withId<Player>(id);
    player->uniqueUsername = id;
    player->sessionToken = "token-" + id;
    player->coins = 100;
    player->tickets = 5;
    player->eloRating = eloRating;
    return player;
}

Ref<HeadsUpGame> aHeadsUp(const QString& id, const RefList<Player>& players)
{
    return aGame<HeadsUpGame, HeadsUpTurn>(id, players);
}

Ref<ChallengeGame> aChallenge(const QString& id, const RefList<Player>& players, int stake)
{
    auto game = aGame<ChallengeGame, ChallengeTurn>(id, players);
    game->stake = stake;
    return game;
}

Ref<TournamentGame> aTournament(const RefList<Player>& players, const Ref<TournamentStep>& step)
{
    // The id is fixed, so two tournaments made here cannot be told apart by it.
    auto game = aGame<TournamentGame, TournamentTurn>("tournament", players);
    game->tournamentStep = step;
    return game;
}

void play(Game& game, const std::vector<int>& times)
{
    // Times belong to turns by position; with fewer times than players, the remaining turns stay
    // unplayed.
    for (std::size_t index = 0; index < times.size(); ++index)
        playTurn(*game.turns.at(index), times[index]);
    game.end(at(60'000));
}

Ref<TournamentWeek> aWeek()
{
    const auto cup = make<TournamentCup>();
    cup->championships = {aChampionship(), aChampionship()};
    auto week = make<TournamentWeek>();
    week->weekStartDate = Week::getStart(at(0));
    // The same cup object three times, though its two championships are separate objects.
    week->cups = {cup, cup, cup};
    return week;
}

Ref<TournamentStep> step(int cup, int championship, int round)
{
    return make<TournamentStep>(cup, championship, round);
}

Ref<Achievement> anAchievement(const QString& id, const QString& criteria, double requiredValue, int rank)
{
    auto achievement = withId<Achievement>(id);
    achievement->gameCenterId = id;
    achievement->criteria = criteria;
    achievement->miscValue = "";
    achievement->requiredValue = requiredValue;
    achievement->rank = rank;
    return achievement;
}

} // namespace brivio
