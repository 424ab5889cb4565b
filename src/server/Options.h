#pragma once

#include "platform/runtime/Clock.h"
#include "server/Secrets.h"

#include <functional>
#include <optional>

namespace brivio::server {

class Context;

/// The content folder that lies with the running program: ../share/brivio/content.
[[nodiscard]] QString installedContent();
/// The same beside a program in that folder, for a server that starts before the application object.
[[nodiscard]] QString installedContent(const QString& programFolder);

/// Asks the social network whether a token is that user's: their name if it is, otherwise nothing.
using SocialCheck = std::function<std::optional<QString>(Context&, const QString& socialId, const QString& token)>;

struct Options {
    /// Empty for a database in memory.
    QString databasePath;
    QString contentFolder = installedContent();
    /// Where e-mails are written, one file each. Without it none is.
    QString outboxFolder;
    /// The password of adminReconnect, which is refused without one.
    QString adminSecret;
    /// Signs the offer wall's reports of completed offers. Without a setting, each start draws its own.
    QString offerWallSecret = secrets::newToken();
    /// Empty for the server's own stand-in of the social network, which the server puts in when it starts.
    SocialCheck socialCheck;
    std::function<runtime::Date()> clock = runtime::Clock::now;
    /// The same seed, database and calls give the same ids, questions and house players' moves.
    std::uint64_t seed = 0;
    secrets::HashCost passwordCost = secrets::HashCost::Normal;
    /// A session unused for so many days ends.
    int sessionDays = 90;
    /// Takes the system's clock even when the stored dates lie ahead of it, and brings those back to it.
    bool acceptsSystemClock = false;
};

} // namespace brivio::server
