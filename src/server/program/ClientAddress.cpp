/*
 * Brings addresses to one spelling by parsing them to bytes and printing them again, and takes the
 * last entry of a forwarded list through the same path.
 */
#include "server/program/ClientAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <array>

namespace brivio::server {

std::string canonicalAddress(std::string_view text)
{
    // inet_pton needs a terminated string, which a view does not promise.
    const std::string written(text);
    std::array<unsigned char, sizeof(in6_addr)> bytes{};
    std::array<char, INET6_ADDRSTRLEN> canonical{};
    for (const int family : {AF_INET, AF_INET6}) {
        if (inet_pton(family, written.c_str(), bytes.data()) == 1)
            return inet_ntop(family, bytes.data(), canonical.data(), canonical.size()) ? canonical.data() : "";
    }
    return {};
}

std::string lastForwardedFor(std::string_view values)
{
    // Without a comma, npos + 1 wraps to 0 and the whole text is taken.
    std::string_view last = values.substr(values.find_last_of(',') + 1);
    constexpr std::string_view blanks = " \t";
    last.remove_prefix(std::min(last.find_first_not_of(blanks), last.size()));
    last.remove_suffix(last.size() - (last.find_last_not_of(blanks) + 1));
    return canonicalAddress(last);
}

} // namespace brivio::server
