#pragma once

#include <string>
#include <string_view>

namespace brivio::server {

/// The address written in `text`, IPv4 or IPv6, in the form that the loop gives the peers of its connections, so that
/// two spellings of one address count as one; empty when `text` is no address.
[[nodiscard]] std::string canonicalAddress(std::string_view text);

/// The client's address that a proxy has added to a request's X-Forwarded-For, given the header's values in order:
/// the last entry of the last one. Those before it are what the client said, which anyone may say. Empty when that
/// entry is no address.
[[nodiscard]] std::string lastForwardedFor(std::string_view values);

} // namespace brivio::server
