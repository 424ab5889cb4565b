/*
 * Gathers the services under the names that remote callers use, in one map that is built on the
 * first call and handed out by reference from then on.
 */
#include "server/services/Services.h"

namespace brivio::server {

const std::map<QString, Service>& allServices()
{
    static const std::map<QString, Service> services{
        {"AppService", appService()},
        {"UserService", userService()},
        {"GameService", gameService()},
        {"HeadsUpService", headsUpService()},
        {"ChallengeService", challengeService()},
        {"TournamentService", tournamentService()},
        {"ShopService", shopService()},
        {"FriendService", friendService()},
        {"ChatService", chatService()},
    };
    return services;
}

} // namespace brivio::server
