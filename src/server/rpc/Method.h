#pragma once

#include "platform/amf/Convert.h"
#include "server/Refusal.h"
#include "server/rpc/Call.h"

#include <span>

namespace brivio::server {

enum class Access {
    Anyone,
    SignedIn,
    /// Tells of something that the device has already done. Accepted during maintenance too, so that none is lost.
    Report,
};

struct Method {
    const char* name;
    Access access;
    std::size_t arity;
    amf::Value (*invoke)(Call&, std::span<const amf::Value>);
};

using Service = std::vector<Method>;

namespace detail {

template<class T>
constexpr bool isOptional = false;
template<class T>
constexpr bool isOptional<std::optional<T>> = true;

template<class T>
T argument(std::span<const amf::Value> arguments, std::size_t index)
{
    const amf::Value value = index < arguments.size() ? arguments[index] : amf::Value();
    require(isOptional<T> || !value.isNull(), BackendError::INVALID_REQUEST_PARAMETERS);
    return amf::fromValue<T>(value);
}

template<class Result, class... Parameters, std::size_t... indexes>
amf::Value invoke(Result (*function)(Call&, Parameters...), Call& call, std::span<const amf::Value> arguments,
                  std::index_sequence<indexes...>)
{
    require(arguments.size() <= sizeof...(Parameters), BackendError::INVALID_REQUEST_PARAMETERS);
    if constexpr (std::is_void_v<Result>) {
        function(call, argument<std::decay_t<Parameters>>(arguments, indexes)...);
        return {};
    } else {
        return amf::toValue(function(call, argument<std::decay_t<Parameters>>(arguments, indexes)...));
    }
}

template<class Result, class... Parameters>
constexpr std::size_t arity(Result (*)(Call&, Parameters...))
{
    return sizeof...(Parameters);
}

} // namespace detail

/// Makes a method of a function whose parameters, after the call, are the remote arguments.
/// Only a std::optional parameter may be null or missing.
template<auto function>
[[nodiscard]] Method method(const char* name, Access access = Access::SignedIn)
{
    return {name, access, detail::arity(function), [](Call& call, std::span<const amf::Value> arguments) {
                return detail::invoke(function, call, arguments, std::make_index_sequence<detail::arity(function)>());
            }};
}

} // namespace brivio::server
