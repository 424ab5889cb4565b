#pragma once

#include "platform/runtime/Clock.h"

#include <functional>
#include <mutex>

namespace brivio::server {

/// The server's clock: the system's, except that it never steps back. Should the system's clock step back (a time
/// sync), this one goes on from where it was, by the time that has passed, a hundredth slower, until the system's has
/// caught up with it. So no date that the server stored lies after its now, no balance or timer counts a negative
/// time, and no timer lasts more than a hundredth longer than it should.
class ForwardClock {
public:
    /// How much slower than the time that passes this clock runs while the system's is behind it.
    static constexpr int catchUpShare = 100;

    /// `steady` is the time that has passed since some moment, which never goes back.
    explicit ForwardClock(std::function<runtime::Date()> wall,
                          std::function<runtime::Millis()> steady = runtime::Clock::elapsed);

    [[nodiscard]] runtime::Date now();
    /// Never goes back before that date, the latest that an earlier run stored.
    void holdAtLeast(runtime::Date floor);

private:
    std::mutex mutex_;
    std::function<runtime::Date()> wall_;
    std::function<runtime::Millis()> steady_;
    runtime::Date last_;
    runtime::Millis lastSteady_;
    /// The time passed whose hundredth is not yet taken off.
    runtime::Millis withheld_{0};
};

} // namespace brivio::server
