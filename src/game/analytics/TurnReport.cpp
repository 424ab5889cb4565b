/*
 * Sorts a finished turn by the kind of its game and fills the event's properties and the profile's
 * counters to match. The constructor sets what does not depend on the kind, then a describe method
 * adds the details, and both of these end in setOutcome(), which writes rank, time and time-out.
 */
#include "game/analytics/TurnReport.h"

#include "game/analytics/AnalyticsHelpers.h"
#include "game/analytics/AnalyticsProperty.h"
#include "game/backend/Config.h"
#include "game/data/AchievementsProgress.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/StatCriteria.h"
#include "game/model/TournamentGame.h"

namespace brivio {

TurnReport::TurnReport(const Ref<Turn>& turn, QString& opponentSearchMethod)
    : properties{
        {"Game", AnalyticsHelpers::getGameTypeFromTurn(turn)},
        {"Questions", static_cast<int>(turn->questionTimes.size())},
        {"Turn number", AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS)},
    }
    , counters{{AnalyticsProperty::TURNS_PLAYED, 1}}
{
    const Ref<Game> game = turn->getGame();
    if (const auto headsUp = std::dynamic_pointer_cast<HeadsUpGame>(game)) {
        describeDuel(turn, *headsUp);
        // Taking the text empties the caller's string, so a later heads-up does not report the
        // same search again.
        if (!opponentSearchMethod.isEmpty())
            properties["Type"] = std::exchange(opponentSearchMethod, {});
        counters[AnalyticsProperty::HEADSUP_PLAYED] = 1;
    } else if (const auto challenge = std::dynamic_pointer_cast<ChallengeGame>(game)) {
        describeDuel(turn, *challenge);
        properties["Stake"] = challenge->stake;
        counters[AnalyticsProperty::CHALLENGES_PLAYED] = 1;
    } else if (const auto tournament = std::dynamic_pointer_cast<TournamentGame>(game)) {
        describeTournament(*turn, *tournament);
        counters[AnalyticsProperty::TOURNAMENTS_PLAYED] = 1;
    }
}

void TurnReport::describeDuel(const Ref<Turn>& turn, const TwoPlayersGame& game)
{
    const int index = game.getTurnIndex(turn);
    const QString rank = AnalyticsHelpers::getRankForTwoPlayersTurn(turn, index);
    properties["Turn"] = index == 0 ? "Sent" : "Picked";
    // A game without a theme still reports the property, as an empty text.
    properties["Theme name"] = game.theme ? game.theme->name : QString();
    setOutcome(rank, AnalyticsHelpers::getTimeForTwoPlayersTurn(turn, rank));
}

void TurnReport::describeTournament(const Turn& turn, const TournamentGame& game)
{
    const int rank = game.getRank();
    properties["Step"] = runtime::toText(game.tournamentStep);
    // Ranks count from 0 and are reported from 1, so 0 becomes "1", while a negative rank is a
    // time-out. A turn that did not reach its end reports the configured maximum as its time.
    setOutcome(rank < 0 ? AnalyticsHelpers::TIME_OUT : QString::number(rank + 1),
               turn.endReached() ? turn.getTime() / 1000 : Config::getInt(Turn::MAX_TURN_TIME));
}

void TurnReport::setOutcome(const QString& rank, double seconds)
{
    if (!rank.isEmpty())
        properties["Rank"] = rank;
    if (rank == AnalyticsHelpers::TIME_OUT)
        counters[AnalyticsProperty::TIME_OUTS] = 1;
    // Zero is a real time; a negative one leaves the property out, as an empty rank does above.
    if (seconds >= 0)
        properties["Time"] = seconds;
}

} // namespace brivio
