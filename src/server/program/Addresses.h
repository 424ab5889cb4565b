#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace brivio::server {

/// What each client address holds: its connections, and the bytes of its requests in flight, so that no address, and
/// not all of them together, holds more than its bounds. Behind a trusted proxy, the connections are the proxy's and
/// the bytes its clients'.
class Addresses {
public:
    using Ids = std::unordered_set<std::uint64_t>;

    /// The bytes that requests in flight may hold from one address, and from all. The connections of `spared`, the
    /// trusted proxies, are never taken for a newcomer's.
    Addresses(std::size_t bytesPerAddress, std::size_t bytes, std::set<std::string> spared);

    void add(const std::string& address, std::uint64_t connection);
    void remove(const std::string& address, std::uint64_t connection);
    [[nodiscard]] std::size_t connections(const std::string& address) const;

    /// Counts a request's bytes against its address and everyone's; past either bound, counts nothing and says no.
    [[nodiscard]] bool hold(const std::string& address, std::size_t bytes);
    void release(const std::string& address, std::size_t bytes);

    /// For a newcomer from `address` to a server of `places` that are all taken: the connections of the address that
    /// holds the most, spared ones aside, when the newcomer's holds less than its fair share of them and that one
    /// more. Otherwise none.
    [[nodiscard]] const Ids* crowding(const std::string& address, std::size_t places) const;

private:
    struct Held {
        Ids connections;
        std::size_t bytes = 0;
    };

    void forgetIfEmpty(std::unordered_map<std::string, Held>::iterator found);

    const std::size_t bytesPerAddress_;
    const std::size_t mostBytes_;
    const std::set<std::string> spared_;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, Held> held_;
};

} // namespace brivio::server
