#include "server/wire/ClientAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace brivio::server {

namespace {

std::string written(int family, const void* bytes)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(family, bytes, text.data(), text.size()) ? text.data() : "";
}

std::string canonical(const in6_addr& address)
{
    // The last four bytes of an IPv4-mapped address are the IPv4 address.
    return IN6_IS_ADDR_V4MAPPED(&address) ? written(AF_INET, &address.s6_addr[12]) : written(AF_INET6, &address);
}

/// `:` and a port number, as a proxy writes it after an address.
bool isPort(std::string_view text)
{
    int port = 0;
    const char* end = text.data() + text.size();
    return text.size() > 1 && text.size() <= 6 && text[0] == ':'
        && std::ranges::all_of(text.substr(1), [](char digit) { return digit >= '0' && digit <= '9'; })
        && std::from_chars(text.data() + 1, end, port).ptr == end && port <= 65535;
}

/// The address in an entry of X-Forwarded-For, empty when it holds none.
std::string clientIn(std::string_view entry)
{
    std::string_view host = entry;
    if (host.starts_with('[')) {
        const std::size_t closing = host.find(']');
        if (closing == std::string_view::npos)
            return {};
        const std::string_view after = host.substr(closing + 1);
        if (!after.empty() && !isPort(after))
            return {};
        host = host.substr(1, closing - 1);
    } else if (std::ranges::count(host, ':') == 1) {
        // Only IPv4 has a single colon, before its port.
        const std::size_t colon = host.find(':');
        if (!isPort(host.substr(colon)))
            return {};
        host = host.substr(0, colon);
    }
    // A zone names the link of the proxy's that the client is on, and is no part of the client's address.
    if (host.find(':') != std::string_view::npos)
        host = host.substr(0, host.find('%'));
    return canonicalAddress(host);
}

} // namespace

std::string canonicalAddress(std::string_view text)
{
    const std::string address(text);
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1)
        return written(AF_INET, &v4);
    in6_addr v6{};
    return inet_pton(AF_INET6, address.c_str(), &v6) == 1 ? canonical(v6) : "";
}

std::string peerAddress(const sockaddr_storage& peer)
{
    if (peer.ss_family == AF_INET6)
        return canonical(reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr);
    return written(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
}

std::string lastForwardedFor(std::string_view values)
{
    constexpr std::string_view blanks = " \t";
    if (values.find_first_not_of(blanks) == std::string_view::npos)
        return {};
    std::string_view last = values.substr(values.find_last_of(',') + 1);
    last.remove_prefix(std::min(last.find_first_not_of(blanks), last.size()));
    last.remove_suffix(last.size() - (last.find_last_not_of(blanks) + 1));
    const std::string client = clientIn(last);
    return client.empty() ? unreadableClient : client;
}

} // namespace brivio::server
