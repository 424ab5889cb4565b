/*
 * Gives wire tests typed shortcuts for game calls, over a local server and a sandbox. The helpers
 * are static and act only through the Caller passed in, so they work the same whether its requests
 * go to the local server or over HTTP to a separate process.
 */
#pragma once

#include "server/support/LocalServer.h"
#include "support/Printers.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace brivio::server::test {

using namespace std::chrono_literals;
using ::test::Sandbox;

class ServerTest : public testing::Test, public LocalServer {
protected:
    static Ref<HeadsUpGame> openHeadsUp(const Caller& player, const Caller& opponent)
    {
        return player.get<HeadsUpGame>("HeadsUpService/createGameWithOpponentId", {opponent.id, "history"});
    }

    static RefList<HeadsUpGame> headsUps(const Caller& player, const amf::Value& since = {})
    {
        return player.list<HeadsUpGame>("HeadsUpService/getUpdates", {since});
    }

    static Ref<ChallengeGame> createChallenge(const Caller& player, int stake)
    {
        return player.get<ChallengeGame>("ChallengeService/createChallenge", {"science", stake});
    }

    static Ref<TournamentGame> enterStep(const Caller& player, int cup, int championship, int round)
    {
        // The step is sent with the runtime clock's time, so a test that moves a manual clock
        // changes this argument too.
        return player.get<TournamentGame>("TournamentService/enterStep",
                                          {make<TournamentStep>(cup, championship, round), runtime::Clock::now()});
    }

    Sandbox sandbox;
};

} // namespace brivio::server::test
