#pragma once

namespace brivio {

/// Both ends included.
[[nodiscard]] int randRange(int min, int max);
/// The upper end excluded.
[[nodiscard]] double randRangeNum(double min, double max);

} // namespace brivio
