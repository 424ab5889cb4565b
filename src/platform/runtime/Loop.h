#pragma once

namespace runtime {

/// Runs the application on the real clock, until Lifecycle::exit(), SIGINT or SIGTERM. Needs the Qt application.
void runLoop();

} // namespace runtime
