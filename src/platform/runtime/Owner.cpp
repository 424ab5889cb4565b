#include "platform/runtime/Owner.h"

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
}

void Owner::renewLifetime()
{
    token_ = {this, [](const Owner*) {}};
}

Owner* forever()
{
    static Owner owner;
    return &owner;
}

} // namespace runtime
