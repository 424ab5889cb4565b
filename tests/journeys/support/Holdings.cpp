/*
 * Checks that the device and the server agree on a player's coins, tickets and rating after an app
 * update. The pilot hands over each update's answer before the game sees it, which is the moment
 * to note the old holdings. Frame by frame, the watch then waits for the game to replace its
 * player record, and only then reads both sides. Differences are collected as text and raise no
 * failure here.
 */
#include "journeys/support/Holdings.h"

#include "game/data/GameData.h"
#include "game/model/AppUpdateResult.h"
#include "game/screens/tutorial/Tutorial.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Timer.h"
#include "server/store/Ledger.h"

namespace brivio {

namespace {

// How long an answer may stay unprocessed before it is given up, on the game's clock.
constexpr Millis PATIENCE = std::chrono::minutes(2);

// Gives null for a failed or empty answer, which the caller skips.
Ref<AppUpdateWithPlayerResult> updateIn(const runtime::HttpResponse& answer)
{
    if (!answer.isSuccess() || answer.body.isEmpty())
        return nullptr;
    return amf::decode(amf::inflate(answer.body).value_or(answer.body)).record<AppUpdateWithPlayerResult>();
}

} // namespace

QString Holdings::toText() const
{
    return QString("%1 coins, %2 tickets, rating %3").arg(coins).arg(tickets).arg(rating);
}

Holdings heldOnDevice()
{
    const Player& player = GameData::requirePlayer();
    // When the tutorial reports coins for the signed-in player, those count instead of the player
    // record's.
    return {.coins = Tutorial::signedInPlayersCoins().value_or(player.coins),
            .tickets = GameData::getAvailableTickets(),
            .rating = player.eloRating};
}

Holdings heldOnServer(server::Server& server, const QString& playerId)
{
    Holdings held;
    // The ledger is built and read inside one transaction, so the three values belong together;
    // only the copy leaves it.
    server.transact([&](server::Context& context) {
        const server::Ledger ledger(context, playerId);
        held = {.coins = ledger.account.coins, .tickets = ledger.availableTickets(), .rating = ledger.account.rating};
    });
    return held;
}

UpdateWatch::UpdateWatch(GamePilot& pilot, Finder server)
    : server_(std::move(server))
{
    // The callback keeps a bare pointer to this watch, which must therefore outlive the answers
    // that the pilot delivers. It also takes the pilot's only watched path.
    pilot.afterAnswersTo("AppService/getAppUpdateWithPlayer", [this](const auto& answer) { watch(answer); });
}

void UpdateWatch::watch(const runtime::HttpResponse& answer)
{
    const auto update = updateIn(answer);
    if (!update || !update->player)
        return;
    std::optional<Holdings> kept;
    try {
        if (GameData::isSignedIn())
            kept = heldOnDevice();
    } catch (const std::exception&) {
        // The very first launch has no configuration to count the tickets by.
    }
    // The old record is passed as a bare pointer because it serves only as an identity and is
    // never read through. It is null when no player was there, so that the first record to appear
    // counts as new.
    compareOnceProcessed(GameData::player.get(), kept, update, runtime::Clock::elapsed());
}

void UpdateWatch::compareOnceProcessed(const Player* before, const std::optional<Holdings>& kept,
                                       const Ref<AppUpdateWithPlayerResult>& update, Millis since)
{
    // Compares addresses, not contents: an update that brings equal values still counts as
    // processed.
    if (GameData::player && GameData::player.get() != before)
        return compare(kept, *update);
    // An update that is never processed, such as one that a killed launch leaves behind, is not compared.
    if (runtime::Clock::elapsed() - since < PATIENCE) {
        // Looks again one frame later, with the same starting time. For an answer that came at 10
        // s, the first look at 130 s or later is the last.
        runtime::Timer::after(display::Stage::FRAME_INTERVAL, runtime::forever(),
                              [=, this] { compareOnceProcessed(before, kept, update, since); });
    }
}

void UpdateWatch::compare(const std::optional<Holdings>& kept, const AppUpdateWithPlayerResult& update)
{
    // Asked for at each comparison, since the server can change between updates. Without one, the
    // update is not counted.
    const auto onServer = server_();
    if (!onServer)
        return;
    ++compared;
    const Holdings device = heldOnDevice();
    // With 100 coins before, and 120 on both the device and the server after, this notes a
    // correction but no disagreement. Nothing is noted when the earlier holdings were unknown.
    if (kept && *kept != device) {
        corrections << QString("At %1, the update took the device from %2 to %3")
                           .arg(runtime::toText(runtime::Clock::now()), kept->toText(), device.toText());
    }
    const Holdings server = heldOnServer(*onServer, GameData::player->id);
    // Adds what the update itself carried, which helps to tell a wrong update from a wrong count
    // on the device.
    if (device != server) {
        disagreements << QString("After update %1 at %2, the device holds %3 and the server %4; the update brought %5 "
                                 "coins, %6 stored tickets, rating %7")
                             .arg(compared)
                             .arg(runtime::toText(runtime::Clock::now()), device.toText(), server.toText())
                             .arg(update.player->coins)
                             .arg(update.player->tickets)
                             .arg(update.player->eloRating);
    }
}

} // namespace brivio
