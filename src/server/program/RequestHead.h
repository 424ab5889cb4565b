#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brivio::server {

/// The start of an HTTP/1.1 request, up to the empty line, as far as this server needs it.
struct RequestHead {
    enum class Status {
        /// The empty line has not arrived yet.
        Incomplete,
        Complete,
        /// Not HTTP, or a head longer than any client sends.
        Malformed,
        /// A body sent in pieces: every client of this server gives a length instead.
        LengthRequired,
    };

    Status status = Status::Incomplete;
    /// The bytes of the head, empty line included: the body follows them.
    std::size_t length = 0;
    std::string method;
    std::string target;
    std::string host;
    std::string forwardedProto;
    /// The id that a device gives a call which it may send more than once; empty when it gives none.
    std::string reportId;
    std::size_t contentLength = 0;
    bool keepsAlive = true;
    /// The client waits for a word before it sends the body.
    bool expectsContinue = false;
};

/// Reads what has arrived of a request.
[[nodiscard]] RequestHead readHead(std::string_view received);

} // namespace brivio::server
