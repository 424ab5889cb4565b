#pragma once

#include <QString>

namespace brivio {

/// Where the third-party services are: as the deployment sets, or else on the game's own server.
/// A service's address ends with a slash.
class WebServices {
public:
    [[nodiscard]] static QString graph();
    [[nodiscard]] static QString analytics();
    [[nodiscard]] static QString offerWall();
    [[nodiscard]] static QString nearbyPlayers();
    [[nodiscard]] static QString appStore();
    [[nodiscard]] static QString facebookPage();
    /// The game's web site, as scheme and host, without a slash at the end: the local server serves its pages.
    [[nodiscard]] static QString site();
    [[nodiscard]] static QString supportMailbox();
};

} // namespace brivio
