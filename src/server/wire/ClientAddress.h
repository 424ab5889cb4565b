#pragma once

#include <string>
#include <string_view>

#include <sys/socket.h>

namespace brivio::server {

/// Stands for a client whose address a trusted proxy wrote in a form that cannot be read (`unknown`, a made-up name):
/// one place for all such clients, which is never remembered as anyone's.
inline constexpr char unreadableClient[] = "unreadable";

/// The address written in `text`, IPv4 or IPv6, in one form for each address, so that two spellings of one count as
/// one: an IPv4 address written as IPv6 (`::ffff:a.b.c.d`) is its IPv4 form. Empty when `text` is no address.
[[nodiscard]] std::string canonicalAddress(std::string_view text);

/// The address of a connection's peer, in that form: a dual-stack socket's IPv4 peers are IPv4.
[[nodiscard]] std::string peerAddress(const sockaddr_storage& peer);

/// The client's address that a proxy has added to a request's X-Forwarded-For, given the header's values in order:
/// the last entry of the last one. Those before it are what the client said, which anyone may say. The entry may carry
/// a port (`a.b.c.d:port`, `[v6]:port`), brackets or a zone (`v6%zone`), as proxies write it. Empty when there are no
/// values, `unreadableClient` when the entry is no address.
[[nodiscard]] std::string lastForwardedFor(std::string_view values);

} // namespace brivio::server
