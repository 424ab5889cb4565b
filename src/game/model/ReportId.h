#pragma once

namespace brivio {

/// Carries the id of a call that may reach the backend more than once, which applies it only the first time.
constexpr auto REPORT_ID_HEADER = "X-Report-Id";

} // namespace brivio
