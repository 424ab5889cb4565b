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
#include "server/store/Dates.h"
#include "server/store/Ledger.h"
#include "server/store/ServerState.h"
#include "server/web/SocialNetwork.h"

namespace brivio::server {

namespace {

const runtime::Logger logger{"Server"};

using std::chrono::days;
using std::chrono::minutes;

/// So far ahead of the system's clock, the stored dates are worth a line in the log.
constexpr minutes noticedAhead{1};
/// So far ahead, the server would take months to catch up, and refuses to start.
constexpr days refusedAhead{1};

/// "3 days", "5 hours", "2 minutes", "40 seconds": the largest unit of which it makes two at least, rounded.
QString spoken(Millis time)
{
    using namespace std::chrono;
    const std::array<std::pair<Millis, const char*>, 3> units{
        {{days(1), "days"}, {hours(1), "hours"}, {minutes(1), "minutes"}}};
    for (const auto& [unit, name] : units) {
        if (const auto count = (time + unit / 2) / unit; count >= 2)
            return QString::number(count) + ' ' + name;
    }
    return QString::number(round<seconds>(time).count()) + " seconds";
}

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
    keepAhead(context, storing);
    // A seed that is used again on the same database must not draw the same ids again.
    context.dice.seed(context.options.seed, state::countLaunch(context, storing));
    state::publish(context, parts_->content, storing);
    if (storing == state::Storing::Yes)
        house::enrol(context);
}

void Server::keepAhead(Context& context, state::Storing storing)
{
    const Date system = parts_->clock.now();
    const Date latest = dates::latestNoted(context.database).value_or(system);
    const Millis ahead = latest - system;
    if (ahead <= Millis(0))
        return;
    if (context.options.acceptsSystemClock && storing == state::Storing::Yes) {
        dates::bringBack(context, ahead);
        logger.warn("The stored dates were {0} ahead of the system clock; they are brought back to it.", spoken(ahead));
        return;
    }
    if (ahead > refusedAhead) {
        throw runtime::Error(
            "The stored dates are " + spoken(ahead)
            + " ahead of the system clock. Put the clock right, or start once with "
              "--accept-system-clock to take the system's time and bring the stored dates back to it.");
    }
    if (ahead > noticedAhead) {
        logger.warn("The stored dates are {0} ahead of the system clock; the server's clock goes on from them, a "
                    "hundredth slower, and catches up in {1}.",
                    spoken(ahead), spoken(ahead * ForwardClock::catchUpShare));
    }
    parts_->clock.holdAtLeast(latest);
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
