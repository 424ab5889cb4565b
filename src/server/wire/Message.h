#pragma once

#include "platform/runtime/Http.h"

#include <memory>

namespace brivio::server {

class CallMemory;

struct Request {
    QByteArray method;
    QString path;
    /// Still percent-encoded, without the question mark.
    QString query;
    QByteArray body;
    /// The scheme and the host by which the caller reached the server.
    QString origin;
    /// The address of the client's end of the connection; empty within the process.
    QString peer;
    /// The id that a device gives a call which it may send more than once; empty when it gives none.
    QString reportId;
    /// What a remote call keeps across its runs, when it is to stop at a hash that it does not know and run again
    /// once the hash is made; null where it hashes as it goes.
    std::shared_ptr<CallMemory> memory;

    /// A variable of the query or of a posted form; empty when there is none.
    [[nodiscard]] QString variable(const QString& name) const;
};

struct Response {
    int status = 200;
    QByteArray contentType = "text/plain; charset=utf-8";
    QByteArray body;
    /// For a 405: the methods that the target takes.
    QByteArray allow;
    /// How long the listener holds the answer back; nothing waits for it meanwhile.
    std::chrono::milliseconds answerAfter{0};
    /// Set when a remote call stopped for password work: the request runs again once it is done. Meanwhile the answer
    /// refuses the call, for when the work cannot wait.
    std::shared_ptr<CallMemory> passwordWork;

    [[nodiscard]] static Response notFound() { return {.status = 404, .body = "Not found.\n"}; }
};

} // namespace brivio::server
