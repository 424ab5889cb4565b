#include "game/data/Tickets.h"

#include "game/App.h"
#include "game/data/GameData.h"
#include "game/data/ServerDate.h"
#include "platform/runtime/Timer.h"

namespace brivio {

namespace {

/// A cycle counts only once its end lies strictly in the past.
constexpr Millis JUST_AFTER{1};

/// Outlives a sign-out, so that the screens which are still sliding away can go on showing it.
Ref<Player> heldPlayer;
runtime::Timer cycleTimer;

TicketsRegen regenOf(const Ref<Player>& player)
{
    if (!player)
        throw Error("No current player !");
    return TicketsRegen::configured(player->isPremium);
}

void armCycleTimer()
{
    cycleTimer.stop();
    if (const auto end = Tickets::getNextRegenCycleEnd()) {
        cycleTimer = runtime::Timer::after(*end - ServerDate::get() + JUST_AFTER, runtime::forever(), [] {
            armCycleTimer();
            App::dispatchEventWith(AppEvent::TICKETS_CHANGED);
        });
    }
}

void changeBalance(decltype(&TicketsRegen::credit) change, int count)
{
    const auto regen = regenOf(GameData::player);
    GameData::player->setTicketBalance((regen.*change)(GameData::player->ticketBalance(), count, ServerDate::get()));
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
    heldPlayer = GameData::player;
    armCycleTimer();
}

void Tickets::stopRegen()
{
    cycleTimer.stop();
}

int Tickets::getAvailableTickets()
{
    return regenOf(heldPlayer).getAvailableTickets(heldPlayer->ticketBalance(), ServerDate::get());
}

int Tickets::getMaxRegenTickets()
{
    return regenOf(heldPlayer).regenMax();
}

OptionalDate Tickets::getNextRegenCycleEnd()
{
    return heldPlayer ? regenOf(heldPlayer).getNextRegenCycleEnd(heldPlayer->ticketBalance(), ServerDate::get())
                      : std::nullopt;
}

OptionalDate Tickets::getDateForMaxRegen()
{
    return heldPlayer ? regenOf(heldPlayer).getDateForMaxRegen(heldPlayer->ticketBalance(), ServerDate::get())
                      : std::nullopt;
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
