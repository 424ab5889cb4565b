#pragma once

#include <chrono>
#include <vector>

namespace bench {

/// Players on loopback who each cycle through the home screen's calls and the opening of a quick game, with a pause
/// of up to 0.2 s after each, while one more player signs in with a password twice a second.
struct Crowd {
    int players = 0;
    std::chrono::seconds duration{15};
};

struct CrowdResult {
    /// The players' calls, in milliseconds, slowest last.
    std::vector<double> calls;
    std::vector<double> signIns;
    int errors = 0;

    /// The time that so large a share of the calls took at most.
    [[nodiscard]] double percentile(double share) const;
};

/// Starts the server program beside this one on a new database, seats the crowd and lets it play.
[[nodiscard]] CrowdResult play(const Crowd& crowd);

} // namespace bench
