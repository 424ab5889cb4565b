#include "platform/runtime/Owner.h"

#include <utility>

namespace runtime {

Lifetime::Lifetime(const Owner* owner)
    : token_(owner->token_)
{
}

Owner::Owner()
{
    renewLifetime();
}

Owner::~Owner() = default;

void Owner::endLifetime()
{
    token_.reset();
    // Moved out first: what ends may end other things, this owner's too.
    [[maybe_unused]] const auto ending = std::exchange(kept_, {});
}

void Owner::renewLifetime()
{
    [[maybe_unused]] const auto ending = std::exchange(kept_, {});
    token_ = {this, [](const Owner*) {}};
}

void Owner::keep(std::shared_ptr<const void> object)
{
    if (isAlive())
        kept_.push_back(std::move(object));
}

Owner* forever()
{
    static Owner owner;
    return &owner;
}

} // namespace runtime
