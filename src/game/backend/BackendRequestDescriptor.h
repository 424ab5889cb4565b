#pragma once

#include "game/backend/IBackendRequestHandler.h"
#include "platform/amf/Record.h"

namespace brivio {

/// A call in the form in which it is stored until the backend has taken it.
class BackendRequestDescriptor : public amf::Record {
    AMF_RECORD

    QString service;
    QString remoteMethodName;
    /// Always null: nobody reads the result of a persisted call.
    amf::Value ResultType;
    double timeoutAfter = -1;
    /// The player's id, a place for the session token, then the call's own arguments.
    amf::Array args;
    /// Made with the call and sent with every try of it. Calls stored by earlier versions have none.
    QString reportId;

    /// The same call again. It takes its player's token when it is sent.
    [[nodiscard]] std::shared_ptr<BackendRequest> getRequest(std::unique_ptr<IBackendRequestHandler> handler) const;
    [[nodiscard]] QString toString() const override;
};

} // namespace brivio
