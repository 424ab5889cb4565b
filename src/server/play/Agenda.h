#pragma once

namespace brivio::server {

class Context;

namespace agenda {

/// Does what has fallen due since the last request: house players' moves, expired locks and overdue challenges.
/// Each game has a transaction of its own, and no failure escapes.
void catchUp(Context& context);

} // namespace agenda

} // namespace brivio::server
