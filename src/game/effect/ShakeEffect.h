#pragma once

#include "platform/display/Object.h"

namespace brivio {

struct ShakeOptions {
    /// Of one shake.
    double duration = 0.3;
    /// Design pixels, each way.
    double distance = 5;
    int movesPerShake = 5;
    double firstDelay = 2.5;
    /// From the start of one shake to the start of the next.
    double delay = 5;
};

/// Shakes an object sideways now and then, to draw the eye to it. It starts at once, and stops when it is destroyed:
/// hold it in a `std::optional` or a `std::unique_ptr`.
class ShakeEffect : public runtime::Owner {
public:
    explicit ShakeEffect(const display::Ptr<display::Object>& target,
                         display::Animator& parentClock = display::Animator::global(),
                         const ShakeOptions& options = {});
    ~ShakeEffect() override;

    [[nodiscard]] bool isRunning() const { return isRunning_; }
    /// The target's rest position is where it stands now.
    void start();
    /// Puts the target back at rest.
    void stop();
    void restart();

private:
    void shake();

    std::weak_ptr<display::Object> target_;
    ShakeOptions options_;
    double restX_ = 0;
    bool isRunning_ = false;
    display::Animator clock_{this};
};

} // namespace brivio
