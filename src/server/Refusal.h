#pragma once

#include "server/Records.h"

#include <chrono>

namespace brivio::server {

/// Thrown to answer a call with an error record and undo all that it changed.
struct Refusal : std::runtime_error {
    explicit Refusal(int code, amf::Value data = {})
        : std::runtime_error("Refused with code " + std::to_string(code))
        , code(code)
        , data(std::move(data))
    {
    }

    int code;
    amf::Value data;
    /// Held back so long before it leaves, to slow a client that floods the server with what it will refuse.
    std::chrono::milliseconds answerAfter{0};
};

inline void require(bool condition, int code)
{
    if (!condition)
        throw Refusal{code};
}

template<class T>
[[nodiscard]] T orRefuse(std::optional<T> found, int code)
{
    require(found.has_value(), code);
    return std::move(*found);
}

} // namespace brivio::server
