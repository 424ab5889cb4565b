/*
 * Declares the table of services and the functions that build its entries; a new service needs a
 * declaration here and a line in allServices.
 */
#pragma once

#include "server/rpc/Method.h"

namespace brivio::server {

/// By remote name.
[[nodiscard]] const std::map<QString, Service>& allServices();

[[nodiscard]] Service appService();
[[nodiscard]] Service userService();
[[nodiscard]] Service gameService();
[[nodiscard]] Service headsUpService();
[[nodiscard]] Service challengeService();
[[nodiscard]] Service tournamentService();
[[nodiscard]] Service shopService();
[[nodiscard]] Service friendService();
[[nodiscard]] Service chatService();

} // namespace brivio::server
