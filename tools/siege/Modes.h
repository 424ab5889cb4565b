#pragma once

#include "Siege.h"

namespace brivio::siege {

// Each mode runs for a bounded time against the server at 127.0.0.1:port, and prints what it measured.
void besiegeSlowly(int port, const Arguments& more);
void guess(int port, const Arguments& more);
void fill(int port, const Arguments& more);
void sendBodies(int port, const Arguments& more);
void declareBodies(int port, const Arguments& more);
void sendHeadsInTwoParts(int port, const Arguments& more);
void floodRefused(int port, const Arguments& more);
void signUps(int port, const Arguments& more);
void strangers(int port, const Arguments& more);
void timeMail(int port, const Arguments& more);

} // namespace brivio::siege
