#pragma once

#include "server/rpc/Call.h"

#include <functional>

namespace brivio::server::repeats {

/// How long an applied call is remembered: longer than a device keeps a call that it has still to send.
constexpr Millis remembered = std::chrono::days(30);
constexpr qsizetype longestId = 64;

/// Runs `perform` unless the caller's call of that id has changed something already, in which case it returns the
/// answer of that time and changes nothing. A call that changes something is remembered in its own transaction.
/// Without an id, or without a known caller, it only runs `perform`.
[[nodiscard]] amf::Value answerOnce(Call& call, const QString& reportId, const std::function<amf::Value()>& perform);

} // namespace brivio::server::repeats
