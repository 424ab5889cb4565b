#include "server/program/Addresses.h"

#include <algorithm>

namespace brivio::server {

Addresses::Addresses(std::size_t bytesPerAddress, std::size_t bytes)
    : bytesPerAddress_(bytesPerAddress)
    , mostBytes_(bytes)
{
}

void Addresses::add(const std::string& address, std::uint64_t connection)
{
    held_[address].connections.insert(connection);
}

void Addresses::remove(const std::string& address, std::uint64_t connection)
{
    const auto found = held_.find(address);
    if (found == held_.end())
        return;
    found->second.connections.erase(connection);
    forgetIfEmpty(found);
}

std::size_t Addresses::connections(const std::string& address) const
{
    const auto found = held_.find(address);
    return found == held_.end() ? 0 : found->second.connections.size();
}

bool Addresses::hold(const std::string& address, std::size_t bytes)
{
    Held& held = held_[address];
    if (bytes > bytesPerAddress_ - std::min(held.bytes, bytesPerAddress_) || bytes > mostBytes_ - bytes_)
        return false;
    held.bytes += bytes;
    bytes_ += bytes;
    return true;
}

void Addresses::release(const std::string& address, std::size_t bytes)
{
    if (bytes == 0)
        return;
    const auto found = held_.find(address);
    found->second.bytes -= bytes;
    bytes_ -= bytes;
    forgetIfEmpty(found);
}

const Addresses::Ids* Addresses::crowding(const std::string& address, std::size_t places) const
{
    const std::size_t own = connections(address);
    const std::size_t addresses = held_.size() + (held_.contains(address) ? 0 : 1);
    if (own >= places / addresses)
        return nullptr;
    const auto most = std::ranges::max_element(held_, [](const auto& one, const auto& other) {
        return one.second.connections.size() < other.second.connections.size();
    });
    // Taking from an address that holds barely more than the newcomer's would only make the two trade places.
    if (most == held_.end() || most->second.connections.size() <= own + 1)
        return nullptr;
    return &most->second.connections;
}

void Addresses::forgetIfEmpty(std::unordered_map<std::string, Held>::iterator found)
{
    if (found->second.connections.empty() && found->second.bytes == 0)
        held_.erase(found);
}

} // namespace brivio::server
