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

/// What a call does to the stored state, which chooses its transaction.
enum class Effect {
    /// Reads, and writes at most now and then: it starts as a reader beside the others, and should it change
    /// something after all, it is undone and run again as a writer. So also a call that hashes a password, which it
    /// does before it changes anything, outside the writers' lock.
    Reads,
    /// Changes something every time: a writer from its start.
    Writes,
};

struct Method {
    const char* name;
    Access access;
    Effect effect;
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
/// Only a std::optional parameter may be null or missing. A report writes, unless it says otherwise.
template<auto function>
[[nodiscard]] Method method(const char* name, Access access = Access::SignedIn, std::optional<Effect> effect = {})
{
    return {name, access, effect.value_or(access == Access::Report ? Effect::Writes : Effect::Reads),
            detail::arity(function), [](Call& call, std::span<const amf::Value> arguments) {
                return detail::invoke(function, call, arguments, std::make_index_sequence<detail::arity(function)>());
            }};
}

} // namespace brivio::server
