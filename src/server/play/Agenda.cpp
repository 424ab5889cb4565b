#include "server/play/Agenda.h"

#include "platform/runtime/Logger.h"
#include "server/play/Challenges.h"
#include "server/play/HeadsUps.h"

namespace brivio::server::agenda {

namespace {

const runtime::Logger logger{"Agenda"};

// After a long stop the backlog is spread over several requests.
constexpr int mostPerRequest = 100;
constexpr std::chrono::minutes retryDelay{10};

void act(Context& context, const QString& gameId)
{
    GameRow game = games::load(context, gameId);
    // Another server on the same database may have been first.
    if (!game.dueAt || game.dueAt > context.now())
        return;
    if (game.mode == Mode::HeadsUp)
        headsups::actOnDue(context, game);
    else
        challenges::actOnDue(context, game);
}

void actOrPostpone(Context& context, const QString& gameId)
{
    try {
        context.database.transact([&] { act(context, gameId); });
    } catch (const std::exception& error) {
        logger.error("Game {0} could not go on: {1}", gameId, error);
        context.database.run("UPDATE games SET due_at = ? WHERE id = ?", context.now() + retryDelay, gameId);
    }
}

} // namespace

void catchUp(Context& context)
{
    try {
        for (const QString& id : games::dueIds(context, mostPerRequest))
            actOrPostpone(context, id);
    } catch (const std::exception& error) {
        logger.error("{0}", error);
    }
}

} // namespace brivio::server::agenda
