#pragma once

namespace bench {

/// Seconds of CPU that this thread has used.
[[nodiscard]] double threadSeconds();
/// Seconds of CPU that every thread of this process has used, a GL driver's own threads included.
[[nodiscard]] double processSeconds();
/// Seconds on a steady clock.
[[nodiscard]] double wallSeconds();

} // namespace bench
