#pragma once

#include <memory>

namespace runtime {

/// Display objects and records are always shared. One function makes both, so that any layer's `make` is this one.
template<class T, class... Args>
[[nodiscard]] std::shared_ptr<T> make(Args&&... arguments)
{
    return std::make_shared<T>(std::forward<Args>(arguments)...);
}

} // namespace runtime
