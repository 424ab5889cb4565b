#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has called operator new. A driver's own malloc is not counted.
[[nodiscard]] std::size_t allocationCount();

} // namespace bench
