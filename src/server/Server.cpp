#include "server/Server.h"

#include "game/model/RecordTypes.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "server/Context.h"
#include "server/ForwardClock.h"
#include "server/db/Connections.h"
#include "server/db/Schema.h"
#include "server/http/Routes.h"
#include "server/play/Agenda.h"
#include "server/play/House.h"
#include "server/store/Ledger.h"
#include "server/store/ServerState.h"
#include "server/web/SocialNetwork.h"

namespace brivio::server {

namespace {

const runtime::Logger logger{"Server"};

Options withSocialCheck(Options options)
{
    if (!options.socialCheck)
        options.socialCheck = social::vouchFor;
    return options;
}

} // namespace

/// Shared by the threads that answer requests: the options and the content do not change after the start; each
/// request borrows a connection of its own; the dice guard themselves; one request at a time catches up with what
/// fell due.
struct Server::Parts {
    [[nodiscard]] Context newContext(Database& database) { return {database, content, options, dice, signIns, quotas}; }

    Options options;
    ForwardClock clock{options.clock};
    Content content{options.contentFolder};
    Connections connections{options.databasePath};
    Dice dice;
    SignIns signIns{options.passwordCost};
    Quotas quotas;
    std::mutex catchingUp;
};

Server::Server(Options options)
    : parts_(new Parts{withSocialCheck(std::move(options))})
{
    parts_->options.clock = [&clock = parts_->clock] { return clock.now(); };
    registerRecordTypes();
    try {
        transact([this](Context& context) { start(context, state::Storing::Yes); });
    } catch (const Database::DiskRefusal& refusal) {
        // What is stored can still be served. The calls that would write fail as they come, until there is room.
        const auto connection = parts_->connections.lend();
        Context context = parts_->newContext(*connection);
        if (!isMigrated(context.database))
            throw;
        context.database.readMostly([&] { start(context, state::Storing::No); });
        logger.warn("{0}; serving what is stored, and refusing what would change it until the disk has room.",
                    refusal.message());
    }
}

std::int64_t Server::databaseBytes()
{
    return parts_->connections.heldBytes();
}

void Server::start(Context& context, state::Storing storing)
{
    if (storing == state::Storing::Yes)
        migrate(context.database);
    // Should the clock have stepped back since the last run, the server goes on from the latest moment it noted.
    for (const char* latest : {"SELECT max(used_at) FROM sessions", "SELECT max(applied_at) FROM applied_reports"})
        parts_->clock.holdAtLeast(context.database.value<Date>(latest).value_or(Date()));
    // A seed that is used again on the same database must not draw the same ids again.
    context.dice.seed(context.options.seed, state::countLaunch(context, storing));
    state::publish(context, parts_->content, storing);
    if (storing == state::Storing::Yes)
        house::enrol(context);
}

Server::~Server() = default;

Response Server::handle(const Request& request)
{
    const auto connection = parts_->connections.lend();
    Context context = parts_->newContext(*connection);
    // Requests that arrive meanwhile go on without waiting, as if they had come a moment earlier. Were they all to
    // try, each would queue for the writers' lock to find the work done.
    if (const std::unique_lock once(parts_->catchingUp, std::try_to_lock); once)
        agenda::catchUp(context);
    try {
        return route(context, request);
    } catch (const std::exception& error) {
        logger.error("{0} failed: {1}", request.path, error);
        return {.status = 500, .body = "The server could not answer.\n"};
    }
}

void Server::setPremium(const QString& username, bool isPremium)
{
    transact([&](Context& context) {
        const auto account = accounts::findByUsername(context, username);
        if (!account)
            throw runtime::Error("There is no player called " + username + ".");
        Ledger ledger(context, account->id);
        ledger.setPremium(isPremium);
        ledger.save();
    });
}

void Server::setMaintenance(const std::optional<QString>& message)
{
    transact([&](Context& context) { state::setMaintenance(context, message); });
}

void Server::transact(const std::function<void(Context&)>& work)
{
    const auto connection = parts_->connections.lend();
    Context context = parts_->newContext(*connection);
    context.database.transact([&] { work(context); });
}

} // namespace brivio::server
