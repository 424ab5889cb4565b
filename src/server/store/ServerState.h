#pragma once

#include "server/Context.h"

/// What the server remembers about itself.
namespace brivio::server::state {

/// Whether the start may write what it learns. It may not on a full disk, and then leaves the stored state as it is.
enum class Storing { Yes, No };

/// How many times a server has been started on this database, this one included.
int countLaunch(Context& context, Storing storing = Storing::Yes);
/// Dates the content's records, later than before when they have changed, and adds those that have left it.
void publish(Context& context, Content& content, Storing storing = Storing::Yes);

[[nodiscard]] std::optional<QString> maintenance(Context& context);
void setMaintenance(Context& context, const std::optional<QString>& message);

} // namespace brivio::server::state
