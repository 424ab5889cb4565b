/*
 * Checks how the address of a client is read, from the text that a proxy forwards and from the
 * socket of a peer. Both ways have to give one spelling for one address, whatever port, brackets,
 * zone or IPv4-mapped form it came with.
 */
#include "server/wire/ClientAddress.h"

#include <netinet/in.h>

namespace brivio::server::test {
namespace {

// The last entry of a list decides. Empty text gives an empty client, unlike an entry that is
// there but cannot be read.
TEST(ClientAddress, EachFormThatProxiesWriteReadsAsOneAddress)
{
    // In the mapped form cb00:7107, the bytes cb, 00, 71 and 07 are 203, 0, 113 and 7.
    const struct {
        const char* values;
        std::string client;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"203.0.113.7:5123", "203.0.113.7"},
        {"198.51.100.1, \t203.0.113.7:80 ", "203.0.113.7"},
        {"2001:DB8:0:0::7", "2001:db8::7"},
        {"[2001:db8::7]", "2001:db8::7"},
        {"[2001:db8::7]:5123", "2001:db8::7"},
        {"fe80::1%eth0", "fe80::1"},
        {"[fe80::1%2]:443", "fe80::1"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"[::ffff:cb00:7107]:5123", "203.0.113.7"},
        // The proxy itself, which wrote nothing.
        {"", ""},
        {" ", ""},
        // Entries that hold no address that can be read.
        {"unknown", unreadableClient},
        {"203.0.113.7, unknown", unreadableClient},
        {"_hidden", unreadableClient},
        {"client.example", unreadableClient},
        {"203.0.113.7,", unreadableClient},
        {"203.0.113.7:", unreadableClient},
        {"203.0.113.7:65536", unreadableClient},
        {"203.0.113.7:80x", unreadableClient},
        {"203.0.113.7%eth0", unreadableClient},
        {"[2001:db8::7", unreadableClient},
        {"[2001:db8::7]5123", unreadableClient},
        {"[203.0.113.7]:80", "203.0.113.7"},
    };
    for (const auto& [values, client] : cases)
        EXPECT_EQ(lastForwardedFor(values), client) << values;
}

TEST(ClientAddress, APeerOnADualStackSocketIsItsIPv4Address)
{
    sockaddr_storage peer{};
    auto& v6 = reinterpret_cast<sockaddr_in6&>(peer);
    v6.sin6_family = AF_INET6;
    // Ten zero bytes and two of ff mark an IPv4-mapped address; the last four bytes hold
    // 127.0.0.2.
    v6.sin6_addr.s6_addr[10] = v6.sin6_addr.s6_addr[11] = 0xff;
    v6.sin6_addr.s6_addr[12] = 127;
    v6.sin6_addr.s6_addr[15] = 2;
    EXPECT_EQ(peerAddress(peer), "127.0.0.2");
    // With one marker byte cleared, the address is no longer mapped and has to stay IPv6.
    v6.sin6_addr.s6_addr[10] = 0;
    EXPECT_EQ(peerAddress(peer), "::ff:7f00:2");
    EXPECT_EQ(canonicalAddress("::ffff:127.0.0.2"), "127.0.0.2");
}

} // namespace
} // namespace brivio::server::test
