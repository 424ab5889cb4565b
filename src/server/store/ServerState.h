#pragma once

#include "server/Context.h"

/// What the server remembers about itself.
namespace brivio::server::state {

/// How many times a server has been started on this database, this one included.
int countLaunch(Context& context);
/// Dates the content's records, later than before when they have changed, and adds those that have left it.
void publish(Context& context, Content& content);

[[nodiscard]] std::optional<QString> maintenance(Context& context);
void setMaintenance(Context& context, const std::optional<QString>& message);

} // namespace brivio::server::state
