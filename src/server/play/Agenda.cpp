#include "server/play/Agenda.h"

#include "platform/runtime/Logger.h"
#include "server/play/Challenges.h"
#include "server/play/HeadsUps.h"

namespace brivio::server::agenda {

namespace {

const runtime::Logger logger{"Agenda"};

constexpr std::chrono::minutes retryDelay{10};

/// Acts as of the due date. Dated now, the change would be sent twice to a device that is asking for changes, and the
/// second copy would wipe a turn that its player had begun.
void act(const Context& present, const QString& gameId, Date dueAt)
{
    Context context = present.at(dueAt);
    GameRow game = games::load(context, gameId);
    // Another server on the same database may have been first.
    if (game.dueAt != dueAt)
        return;
    if (game.mode == Mode::HeadsUp)
        headsups::actOnDue(context, game);
    else
        challenges::actOnDue(context, game);
}

void actOrPostpone(Context& context, const GameRow& game)
{
    try {
        context.database.transact([&] { act(context, game.id, *game.dueAt); });
    } catch (const std::exception& error) {
        logger.error("Game {0} could not go on: {1}", game.id, error);
        context.database.run("UPDATE games SET due_at = ? WHERE id = ?", context.now() + retryDelay, game.id);
    }
}

} // namespace

void catchUp(Context& context)
{
    try {
        while (const auto game = games::earliestDue(context))
            actOrPostpone(context, *game);
    } catch (const std::exception& error) {
        logger.error("{0}", error);
    }
}

} // namespace brivio::server::agenda
