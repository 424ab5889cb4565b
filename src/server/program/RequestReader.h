#pragma once

#include "server/wire/Message.h"

#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>

#include <optional>
#include <string>

namespace brivio::server {

/// Reads one request, head and body, as its bytes arrive, and refuses what the standard does not allow or what a proxy
/// in front could read otherwise: a head that ends its lines with a bare LF or folds one, two framings, a request of
/// HTTP/1.1 without its host, a host that is no host.
class RequestReader {
public:
    /// No client of this server sends a longer head.
    static constexpr std::size_t longestHead = 16 << 10;

    enum class Step {
        /// More bytes are needed.
        Reading,
        /// The head has come, once for each request: the body, if any, follows.
        HeadArrived,
        /// The request has come whole.
        Arrived,
        /// The request is refused with `status()`.
        Refused,
    };

    /// From a trusted proxy, the request's X-Forwarded-For and X-Forwarded-Proto are believed; from anyone else they
    /// are ignored.
    RequestReader(std::size_t largestBody, bool isFromTrustedProxy);

    /// Takes what it can of `received` and removes it: what stays belongs to the next request.
    Step read(std::string& received);

    [[nodiscard]] int status() const { return status_; }
    /// The bytes that it keeps of the request once the head has arrived: the head, and the room taken for the body,
    /// which grows with what comes of it rather than with what the head declares.
    [[nodiscard]] std::size_t held() const;
    /// The client waits for a word before it sends the body.
    [[nodiscard]] bool expectsContinue() const;
    [[nodiscard]] bool keepsAlive() const { return parser_.keep_alive(); }
    /// A HEAD request, answered without a body.
    [[nodiscard]] bool isHead() const;
    /// Once the head has arrived: the address of the client behind a trusted proxy, or empty for the peer's own.
    [[nodiscard]] const std::string& forwardedFor() const { return forwardedFor_; }
    /// Once the request has arrived; empties the reader. `peer` is the address of the request's client.
    [[nodiscard]] Request take(const std::string& peer);

private:
    Step readHead(std::string& received);
    Step readBody(std::string& received);
    Step refuse(int status);
    /// The status with which a request of this head is refused, or 0.
    [[nodiscard]] int fault() const;
    /// False for a target that is neither a path nor a whole address.
    bool readTarget();
    void readForwarding();

    /// Reads the head only: the body is the bytes that its length says, since every other framing is refused.
    boost::beast::http::request_parser<boost::beast::http::empty_body> parser_;
    /// How far the head has been looked at in the received bytes, which keep it whole until it ends.
    std::size_t scanned_ = 0;
    std::size_t headSize_ = 0;
    std::size_t bodySize_ = 0;
    std::string body_;
    int status_ = 0;
    const bool isFromTrustedProxy_;
    std::string forwardedFor_;
    /// From the target, which is either a path or, as proxies send it, a whole address.
    std::string scheme_;
    std::string host_;
    std::string path_;
};

} // namespace brivio::server
