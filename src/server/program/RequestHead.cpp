/*
 * Turns the bytes received so far into a RequestHead, or says that more must come. readHead finds
 * the empty line first and reads no field before it is there, then passes the request line to
 * readRequestLine and each later line to readHeader. These fill one shared head, and a false from
 * either makes the result Malformed. The order matters: the version sets a default for keepsAlive
 * that a Connection header may then change.
 */
#include "server/program/RequestHead.h"

#include "game/model/ReportId.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace brivio::server {

namespace {

// Counts the empty line and any empty lines skipped before the request: 16384 bytes pass, 16385 do
// not.
constexpr std::size_t longestHead = 16 << 10;
constexpr std::string_view lineEnd = "\r\n";

bool sameWord(std::string_view one, std::string_view other)
{
    return std::ranges::equal(one, other, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

/// Returns false for a request line that is not HTTP/1.x.
bool readRequestLine(std::string_view line, RequestHead& head)
{
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the two bytes from 4. With
    // a single space, both searches find the same one and the line is refused.
    const auto firstSpace = line.find(' ');
    const auto lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || lastSpace == firstSpace)
        return false;
    head.method = line.substr(0, firstSpace);
    head.target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    const std::string_view version = line.substr(lastSpace + 1);
    if (head.method.empty() || head.target.empty() || head.target.front() != '/' || !version.starts_with("HTTP/1."))
        return false;
    // HTTP/1.0 closes after the answer unless a Connection header asks otherwise.
    head.keepsAlive = version == "HTTP/1.1";
    return true;
}

/// Returns false for a line that is not a header, or a header that contradicts itself.
bool readHeader(std::string_view line, RequestHead& head, bool& hasLength)
{
    // The first colon splits the line, so "Host: a:8080" keeps its port in the value.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trimmed(line.substr(colon + 1));
    if (sameWord(name, "Host")) {
        head.host = value;
    } else if (sameWord(name, "X-Forwarded-Proto")) {
        head.forwardedProto = value;
    } else if (sameWord(name, REPORT_ID_HEADER)) {
        head.reportId = value;
    } else if (sameWord(name, "Connection")) {
        if (sameWord(value, "close"))
            head.keepsAlive = false;
        else if (sameWord(value, "keep-alive"))
            head.keepsAlive = true;
    } else if (sameWord(name, "Expect")) {
        head.expectsContinue = sameWord(value, "100-continue");
    } else if (sameWord(name, "Transfer-Encoding")) {
        // Reading goes on after this, so a broken line further down still turns the status into
        // Malformed.
        head.status = RequestHead::Status::LengthRequired;
    } else if (sameWord(name, "Content-Length")) {
        std::size_t length = 0;
        // An empty value, a sign, trailing characters as in "12a" and a number too large for
        // size_t all fail here. hasLength tells a first length from a repeated one, which passes
        // only when equal.
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
        // Two different lengths would let a proxy in front and this server read different requests.
        if (error != std::errc() || end != value.data() + value.size() || (hasLength && length != head.contentLength))
            return false;
        head.contentLength = length;
        hasLength = true;
    }
    return true;
}

} // namespace

// Keeps nothing between calls: after Incomplete, pass the earlier bytes again together with the
// new ones. The result owns copies of its strings, so it may outlive the buffer.
RequestHead readHead(std::string_view received)
{
    RequestHead head;
    // Empty lines before a request are allowed, and left by some clients after a body.
    std::size_t start = 0;
    while (received.substr(start).starts_with(lineEnd))
        start += lineEnd.size();
    const auto end = received.find("\r\n\r\n", start);
    if (end == std::string_view::npos) {
        head.status = received.size() > longestHead ? RequestHead::Status::Malformed : RequestHead::Status::Incomplete;
        return head;
    }
    // Measured from the start of the buffer, not from the request line, so that the body begins
    // exactly there.
    head.length = end + 2 * lineEnd.size();
    if (head.length > longestHead) {
        head.status = RequestHead::Status::Malformed;
        return head;
    }
    // Keeps the last header's line end but not the empty line, so nextLine finds an end each time
    // and the loop below stops at empty.
    std::string_view lines = received.substr(start, end + lineEnd.size() - start);
    const auto nextLine = [&lines] {
        const auto at = lines.find(lineEnd);
        const std::string_view line = lines.substr(0, at);
        lines.remove_prefix(at + lineEnd.size());
        return line;
    };
    // Set before the headers are read, since a Transfer-Encoding among them replaces it.
    head.status = RequestHead::Status::Complete;
    bool hasLength = false;
    if (!readRequestLine(nextLine(), head)) {
        head.status = RequestHead::Status::Malformed;
        return head;
    }
    while (!lines.empty()) {
        if (!readHeader(nextLine(), head, hasLength)) {
            head.status = RequestHead::Status::Malformed;
            return head;
        }
    }
    return head;
}

} // namespace brivio::server
