#include "game/data/Tickets.h"

#include "game/App.h"
#include "game/backend/ServerDate.h"
#include "game/data/GameData.h"
#include "platform/runtime/Timer.h"

namespace brivio {

namespace {

/// A cycle counts only once its end lies strictly in the past.
constexpr Millis JUST_AFTER{1};

/// Outlives a sign-out, so that the screens which are still sliding away can go on showing it.
Ref<Player> heldPlayer;
/// Built with the held player, so that a change of premium status counts from the next rebuild.
std::optional<TicketsRegen> heldRegen;
runtime::Timer cycleTimer;

TicketsRegen regenOf(const Ref<Player>& player)
{
    if (!player)
        throw Error("No current player !");
    return TicketsRegen::configured(player->isPremium);
}

const TicketsRegen& regen()
{
    if (!heldRegen)
        heldRegen = regenOf(heldPlayer);
    return *heldRegen;
}

void armCycleTimer()
{
    cycleTimer.stop();
    // A cycle that ends at this very moment counts just after it, and is announced then.
    const auto end =
        heldPlayer ? regen().getUncountedCycleEnd(heldPlayer->ticketBalance(), ServerDate::get()) : std::nullopt;
    if (end) {
        cycleTimer = runtime::Timer::after(*end - ServerDate::get() + JUST_AFTER, runtime::forever(), [] {
            armCycleTimer();
            App::dispatchEventWith(AppEvent::TICKETS_CHANGED);
        });
    }
}

void changeBalance(decltype(&TicketsRegen::credit) change, int count)
{
    if (!GameData::player)
        throw Error("No current player !");
    if (GameData::player != heldPlayer)
        Tickets::updatePlayer();
    GameData::player->setTicketBalance((regen().*change)(GameData::player->ticketBalance(), count, ServerDate::get()));
    Tickets::updatePlayer();
}

} // namespace

void Tickets::init()
{
    App::addEventListener(AppEvent::LOGIN, updatePlayer);
    App::addEventListener(AppEvent::LOGOUT, stopRegen);
}

void Tickets::updatePlayer()
{
    cycleTimer.stop();
    heldPlayer = GameData::player;
    heldRegen.reset();
    if (heldPlayer)
        heldRegen = regenOf(heldPlayer);
    armCycleTimer();
}

void Tickets::stopRegen()
{
    cycleTimer.stop();
}

int Tickets::getAvailableTickets()
{
    return regen().getAvailableTickets(heldPlayer->ticketBalance(), ServerDate::get());
}

int Tickets::getMaxRegenTickets()
{
    if (!heldPlayer)
        throw Error("No current player !");
    return gameContext().getInt(heldPlayer->isPremium ? TicketsRegen::REGEN_MAX_PREMIUM : TicketsRegen::REGEN_MAX);
}

OptionalDate Tickets::getNextRegenCycleEnd()
{
    return heldPlayer ? regen().getNextRegenCycleEnd(heldPlayer->ticketBalance(), ServerDate::get()) : std::nullopt;
}

OptionalDate Tickets::getDateForMaxRegen()
{
    return heldPlayer ? regen().getDateForMaxRegen(heldPlayer->ticketBalance(), ServerDate::get()) : std::nullopt;
}

void Tickets::addTickets(int count)
{
    changeBalance(&TicketsRegen::credit, count);
}

void Tickets::consumeTickets(int count)
{
    changeBalance(&TicketsRegen::consume, count);
}

} // namespace brivio
