#pragma once

#include "server/wire/Message.h"

namespace brivio::server {

class Context;

/// Answers /app/<service>/<method>[/<cluster>] in one transaction. Every failure is an error record.
[[nodiscard]] Response answerCall(Context& context, const Request& request);
/// Tells a new device its cluster and country, from its language.
[[nodiscard]] Response answerClusterLookup(Context& context, const Request& request);

} // namespace brivio::server
