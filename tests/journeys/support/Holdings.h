#pragma once

#include "game/model/AppUpdateResult.h"
#include "journeys/support/GamePilot.h"
#include "server/Server.h"

namespace brivio {

/// What a player has to spend, and the rating they stand at.
struct Holdings {
    int coins = 0;
    /// Those available now, finished regeneration cycles included.
    int tickets = 0;
    int rating = 0;

    bool operator==(const Holdings&) const = default;
    [[nodiscard]] QString toText() const;
};

/// The signed-in player's, as the device holds them.
[[nodiscard]] Holdings heldOnDevice();
/// That player's, as the server holds them now.
[[nodiscard]] Holdings heldOnServer(server::Server& server, const QString& playerId);

/// Once the device has processed each app update that carries its player, compares what the device holds with what
/// the server holds.
class UpdateWatch {
public:
    using Finder = std::function<std::shared_ptr<server::Server>()>;

    UpdateWatch(GamePilot& pilot, Finder server);

    /// The updates compared.
    int compared = 0;
    QStringList disagreements;
    /// What the updates changed on the device: what it had counted by itself until then, such as a rating that the
    /// opponent's turn changed, differed from the server's.
    QStringList corrections;

private:
    void watch(const runtime::HttpResponse& answer);
    /// The device has processed the update once it holds another player record than it did before.
    void compareOnceProcessed(const Player* before, const std::optional<Holdings>& kept,
                              const Ref<AppUpdateWithPlayerResult>& update, Millis since);
    void compare(const std::optional<Holdings>& kept, const AppUpdateWithPlayerResult& update);

    Finder server_;
};

} // namespace brivio
