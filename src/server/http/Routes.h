#pragma once

#include "server/wire/Message.h"

namespace brivio::server {

class Context;

/// Hands a request to the web service that owns its path.
[[nodiscard]] Response route(Context& context, const Request& request);

} // namespace brivio::server
