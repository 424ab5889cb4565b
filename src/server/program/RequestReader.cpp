#include "server/program/RequestReader.h"

#include "game/model/ReportId.h"
#include "server/wire/ClientAddress.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/string.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace brivio::server {

namespace http = boost::beast::http;

namespace {

enum class HeadEnd {
    NotYet,
    At,
    /// A bare CR or LF ends a line, a line is folded onto the one before, or the first line is no HTTP/1 request's.
    Malformed,
};

/// Whether the first line of a head can be an HTTP/1 request's: a method, a target and a version, one space apart. The
/// parser reads it properly once the head has come; this look only answers at once what never will be one, such as a
/// request of HTTP/0.9, which would otherwise wait for the end of a head until the deadline.
bool mayBeRequestLine(std::string_view line)
{
    constexpr std::string_view version = "HTTP/";
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    const std::string_view tail = line.substr(last + 1);
    return first != std::string_view::npos && first != last && line.find(' ', first + 1) == last
        && tail.starts_with(version) && tail.size() == version.size() + 3;
}

/// The line that ends just before the line feed at `end`, when it is the head's first one (empty lines before a
/// request are allowed).
std::optional<std::string_view> firstLine(std::string_view bytes, std::size_t end)
{
    const std::size_t previous = end == 0 ? std::string_view::npos : bytes.rfind('\n', end - 1);
    const std::size_t start = previous == std::string_view::npos ? 0 : previous + 1;
    if (bytes.find_first_not_of("\r\n") < start)
        return std::nullopt;
    return bytes.substr(start, end - 1 - start);
}

/// Looks for the empty line that ends the head, from where the last look stopped, which it then moves on. A line end
/// is looked at again when the byte after it has not come, since that byte tells whether the line goes on.
std::pair<HeadEnd, std::size_t> findHeadEnd(std::string_view bytes, std::size_t& scanned)
{
    for (std::size_t at = scanned; at < bytes.size(); ++at) {
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] != '\n')
            return {HeadEnd::Malformed, 0};
        if (bytes[at] != '\n')
            continue;
        if (at == 0 || bytes[at - 1] != '\r')
            return {HeadEnd::Malformed, 0};
        if (const auto line = firstLine(bytes, at); line && !line->empty() && !mayBeRequestLine(*line))
            return {HeadEnd::Malformed, 0};
        if (at >= 3 && bytes.substr(at - 3, 4) == "\r\n\r\n")
            return {HeadEnd::At, at + 1};
        if (at + 1 == bytes.size()) {
            scanned = at;
            return {HeadEnd::NotYet, 0};
        }
        if (bytes[at + 1] == ' ' || bytes[at + 1] == '\t')
            return {HeadEnd::Malformed, 0};
    }
    // A CR at the end is looked at again with the byte that follows it.
    scanned = !bytes.empty() && bytes.back() == '\r' ? bytes.size() - 1 : bytes.size();
    return {HeadEnd::NotYet, 0};
}

std::string_view view(boost::beast::string_view text)
{
    return {text.data(), text.size()};
}

/// Appends `more` to `bytes`, whose room doubles as it fills but never past `most`, nor past what they then hold: the
/// standard string's own growth could take twice what the body declares.
void appendWithin(std::string& bytes, std::string_view more, std::size_t most)
{
    const std::size_t needed = bytes.size() + more.size();
    if (needed > bytes.capacity()) {
        // A fresh string takes exactly the room that it is asked for, where a larger one would double it all the same.
        std::string grown;
        grown.reserve(std::max(needed, std::min(2 * bytes.capacity(), most)));
        grown.append(bytes);
        bytes.swap(grown);
    }
    bytes.append(more);
}

bool isDigits(std::string_view text)
{
    return std::ranges::all_of(text, [](char each) { return each >= '0' && each <= '9'; });
}

/// A name or an IPv4 address as a URI writes it: letters, digits, "-._~", "!$&'()*+,;=" and percent escapes.
bool isRegisteredName(std::string_view text)
{
    constexpr std::string_view others = "-._~!$&'()*+,;=";
    const auto isHex = [](char each) { return std::isxdigit(static_cast<unsigned char>(each)) != 0; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char each = text[at];
        if (each == '%') {
            if (at + 2 >= text.size() || !isHex(text[at + 1]) || !isHex(text[at + 2]))
                return false;
            at += 2;
        } else if (!std::isalnum(static_cast<unsigned char>(each)) && others.find(each) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

/// `host[:port]`, where the host is a name, an IPv4 address or a bracketed IPv6 one. The server's answers write it
/// into their links, so nothing else may pass: not a space, a quote, a slash, nor someone's name before an `@`.
bool isHostAndPort(std::string_view text)
{
    std::string_view port;
    if (text.starts_with('[')) {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return false;
        std::array<unsigned char, sizeof(in6_addr)> bytes{};
        if (inet_pton(AF_INET6, std::string(text.substr(1, close - 1)).c_str(), bytes.data()) != 1)
            return false;
        port = text.substr(close + 1);
    } else {
        const std::size_t colon = std::min(text.find(':'), text.size());
        if (!isRegisteredName(text.substr(0, colon)))
            return false;
        port = text.substr(colon);
    }
    return port.empty() || (port.starts_with(':') && isDigits(port.substr(1)));
}

} // namespace

RequestReader::RequestReader(std::size_t largestBody, bool isFromTrustedProxy)
    : isFromTrustedProxy_(isFromTrustedProxy)
{
    parser_.header_limit(longestHead);
    parser_.body_limit(largestBody);
}

RequestReader::Step RequestReader::read(std::string& received)
{
    return parser_.is_header_done() ? readBody(received) : readHead(received);
}

RequestReader::Step RequestReader::readHead(std::string& received)
{
    const auto [end, size] = findHeadEnd(received, scanned_);
    if (end == HeadEnd::Malformed)
        return refuse(400);
    // A request line that has not ended within the head's bound holds a target longer than any of this server's.
    if (end == HeadEnd::NotYet && received.size() > longestHead)
        return refuse(received.find('\n') == std::string::npos ? 414 : 400);
    if (end == HeadEnd::NotYet)
        return Step::Reading;
    headSize_ = size;
    boost::beast::error_code error;
    // Without eagerness, the parser stops at the end of the head, so that it can be looked at before the body comes.
    parser_.put(boost::asio::buffer(received.data(), headSize_), error);
    received.erase(0, headSize_);
    if (error == http::error::body_limit)
        return refuse(413);
    if (error || !parser_.is_header_done())
        return refuse(400);
    if (const int status = fault())
        return refuse(status);
    if (!readTarget())
        return refuse(400);
    readForwarding();
    bodySize_ = static_cast<std::size_t>(parser_.content_length().value_or(0));
    return Step::HeadArrived;
}

RequestReader::Step RequestReader::readBody(std::string& received)
{
    const std::size_t taken = std::min(bodySize_ - body_.size(), received.size());
    appendWithin(body_, std::string_view(received).substr(0, taken), bodySize_);
    received.erase(0, taken);
    return body_.size() == bodySize_ ? Step::Arrived : Step::Reading;
}

RequestReader::Step RequestReader::refuse(int status)
{
    status_ = status;
    return Step::Refused;
}

int RequestReader::fault() const
{
    const auto& head = parser_.get();
    // Every client of this server gives a length. Given beside one, a transfer coding would let a proxy in front and
    // this server read different requests.
    if (head.count(http::field::transfer_encoding) != 0)
        return head.count(http::field::content_length) != 0 ? 400 : 411;
    const std::size_t hosts = head.count(http::field::host);
    if (hosts > 1 || (hosts == 0 && head.version() >= 11))
        return 400;
    // The routes answer a method that they do not take, and say which they do. Any other is none that we know.
    static constexpr std::array<std::string_view, 9> known{"GET",     "HEAD",    "POST",  "PUT",  "DELETE",
                                                           "CONNECT", "OPTIONS", "TRACE", "PATCH"};
    if (std::ranges::find(known, view(head.method_string())) == known.end())
        return 501;
    return 0;
}

bool RequestReader::readTarget()
{
    const auto& head = parser_.get();
    const std::string_view target = view(head.target());
    if (head.count(http::field::host) != 0 && !isHostAndPort(view(head[http::field::host])))
        return false;
    if (target.starts_with('/')) {
        // A client that reaches the server itself speaks plain HTTP, whatever it says.
        const bool isSecure = isFromTrustedProxy_ && boost::beast::iequals(head["X-Forwarded-Proto"], "https");
        scheme_ = isSecure ? "https" : "http";
        host_ = view(head[http::field::host]);
        path_ = target;
        return true;
    }
    // A whole address names the host, whatever the Host header says.
    for (const std::string_view scheme : {"http", "https"}) {
        const std::size_t start = scheme.size() + 3;
        if (target.size() <= start || !boost::beast::iequals(target.substr(0, start), std::string(scheme) + "://"))
            continue;
        const std::size_t pathStart = std::min(target.find_first_of("/?", start), target.size());
        scheme_ = scheme;
        host_ = target.substr(start, pathStart - start);
        path_ = target.substr(pathStart);
        if (!path_.starts_with('/'))
            path_.insert(0, 1, '/');
        return !host_.empty() && isHostAndPort(host_);
    }
    return false;
}

void RequestReader::readForwarding()
{
    if (!isFromTrustedProxy_)
        return;
    // A proxy adds its client to the last line of the header, or adds a line of its own.
    std::string_view last;
    const auto [first, end] = parser_.get().equal_range("X-Forwarded-For");
    for (auto field = first; field != end; ++field)
        last = view(field->value());
    forwardedFor_ = lastForwardedFor(last);
}

std::size_t RequestReader::held() const
{
    return headSize_ + (body_.empty() ? 0 : body_.capacity());
}

bool RequestReader::expectsContinue() const
{
    // A client of HTTP/1.0 knows no interim answer, and would take it for the answer.
    return parser_.get().version() >= 11 && boost::beast::iequals(parser_.get()[http::field::expect], "100-continue");
}

bool RequestReader::isHead() const
{
    return parser_.get().method() == http::verb::head;
}

Request RequestReader::take(const std::string& peer)
{
    http::request<http::empty_body> message = parser_.release();
    const std::string_view method = view(message.method_string());
    const QString target = QString::fromStdString(path_);
    return {
        .method =
            method == "HEAD" ? QByteArray("GET") : QByteArray(method.data(), static_cast<qsizetype>(method.size())),
        .path = target.section('?', 0, 0),
        .query = target.section('?', 1),
        .body = QByteArray::fromStdString(body_),
        .origin = QString::fromStdString(scheme_ + "://" + host_),
        .peer = QString::fromStdString(peer),
        .reportId = QString::fromStdString(std::string(view(message[REPORT_ID_HEADER]))),
    };
}

} // namespace brivio::server
