/*
 * Reads the requests that the game has sent over the scripted network and answers them. A test
 * picks a request by index, and the answers all end in respond(), which advances the sandbox so
 * that the game has the reply before the test goes on.
 */
#include "game/support/ScriptedBackend.h"

#include "game/model/BackendError.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"

namespace brivio {

ScriptedBackend::ScriptedBackend(std::shared_ptr<test::ScriptedTransport> network)
    : network_(std::move(network))
{
}

ScriptedBackend::Call ScriptedBackend::call(int index) const
{
    const auto request = exchange(index).request;
    // A body that does not inflate is decoded as it stands.
    const auto args = amf::decode(amf::inflate(request.body).value_or(request.body));
    // Split at slashes, fields 4 and 5 of the URL are the service and its method.
    return {request.url.section('/', 4, 5), args.asList()};
}

QString ScriptedBackend::sent() const
{
    QStringList names;
    for (const auto& each : network_->exchanges)
        names << each.request.url.section('/', 5, 5);
    return names.join(' ');
}

void ScriptedBackend::answer(const amf::Value& result, int index) const
{
    respond({200, result.isNull() ? QByteArray() : amf::encode(result)}, index);
}

void ScriptedBackend::refuse(int code, const amf::Value& errorData, int index) const
{
    // A refusal travels as a normal 200 response whose body is the error.
    answer(make<BackendError>(code, errorData), index);
}

void ScriptedBackend::dropConnection(int index) const
{
    respond({.error = "Connection refused"}, index);
}

void ScriptedBackend::respond(const runtime::HttpResponse& response, int index) const
{
    exchange(index).answer(response);
    test::Sandbox::advance();
}

test::ScriptedTransport::Exchange ScriptedBackend::exchange(int index) const
{
    return network_->exchanges.at(index == LAST ? count() - 1 : index);
}

} // namespace brivio
