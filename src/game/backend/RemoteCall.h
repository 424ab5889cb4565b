#pragma once

#include "game/model/ReportId.h"
#include "game/model/Types.h"
#include "platform/amf/Convert.h"

namespace brivio {

/// One argument of a remote call, converted when the call is built: later changes to a list do not reach it.
struct Argument {
    static constexpr auto MASK = "*****";

    template<class T>
    Argument(const T& argument)
        : value(amf::toValue(argument))
    {
    }

    /// A token or a password, which no log, error text or stored call may show.
    [[nodiscard]] static Argument secret(const OptionalText& text)
    {
        Argument argument(text);
        argument.isSecret = true;
        return argument;
    }

    [[nodiscard]] amf::Value shown() const { return isSecret ? MASK : value; }
    [[nodiscard]] QString toString() const { return shown().toString(); }

    amf::Value value;
    bool isSecret = false;
};

using Arguments = std::vector<Argument>;

/// Throws for an answer that is not what the caller expects.
using ResultCheck = void (*)(const amf::Value&);

struct RemoteCall {
    QString service;
    QString remoteMethodName;
    /// Those after the caller's id and token.
    Arguments args;
    /// The user whose id and token lead the arguments; empty for a call without them.
    QString callerId;
    /// Null when any answer will do.
    ResultCheck checkResult = nullptr;
    /// The same on every try; empty for a call that changes nothing, or that was stored before calls had one.
    QString reportId;
};

} // namespace brivio
