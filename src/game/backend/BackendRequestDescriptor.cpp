/*
 * Turns a stored call back into a request that can be sent. The first stored argument becomes the
 * caller id, and the token's place is skipped, because BackendRequest puts in the current token
 * when it sends.
 */
#include "game/backend/BackendRequestDescriptor.h"

#include "game/backend/BackendRequest.h"
#include "game/model/RecordFields.h"

namespace brivio {

RECORD(BackendRequestDescriptor, amf::Record, "BackendRequestDescriptor", FIELD(service), FIELD(remoteMethodName),
       FIELD(ResultType), FIELD(timeoutAfter), FIELD(args), FIELD(reportId))

namespace {

constexpr std::size_t TOKEN_INDEX = 1;

} // namespace

std::shared_ptr<BackendRequest>
BackendRequestDescriptor::getRequest(std::unique_ptr<IBackendRequestHandler> handler) const
{
    RemoteCall call{.service = service,
                    .remoteMethodName = remoteMethodName,
                    .callerId = itemAt(args, 0).toString(),
                    .reportId = reportId};
    // Starts at index 2: stored arguments (id, token, 5) give the call just (5), and a shorter
    // list gives it none.
    for (std::size_t index = TOKEN_INDEX + 1; index < args.size(); ++index)
        call.args.emplace_back(args[index]);
    return std::make_shared<BackendRequest>(std::move(call), std::move(handler));
}

QString BackendRequestDescriptor::toString() const
{
    // Masks a copy, so the stored arguments stay as they are.
    amf::Array shown = args;
    if (shown.size() > TOKEN_INDEX)
        shown[TOKEN_INDEX] = Argument::MASK;
    return runtime::format("BackendRequestDescriptor for a request to {0}.{1}({2})", service, remoteMethodName,
                           joined(shown, ", "));
}

} // namespace brivio
