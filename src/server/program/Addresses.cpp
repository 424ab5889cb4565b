#include "server/program/Addresses.h"

#include <algorithm>

namespace brivio::server {

Addresses::Addresses(std::size_t bytesPerAddress, std::size_t bytes, std::set<std::string> spared)
    : bytesPerAddress_(bytesPerAddress)
    , mostBytes_(bytes)
    , spared_(std::move(spared))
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
    const auto found = held_.try_emplace(address).first;
    Held& held = found->second;
    if (bytes > bytesPerAddress_ - std::min(held.bytes, bytesPerAddress_) || bytes > mostBytes_ - bytes_) {
        // A client behind a proxy holds no connection: refused, it must leave nothing behind, or a sweep of
        // addresses would fill the memory.
        forgetIfEmpty(found);
        return false;
    }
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
    // The clients behind a trusted proxy hold bytes and no connection: the places are shared among the others.
    const auto holdsPlaces = [](const auto& entry) { return !entry.second.connections.empty(); };
    const auto addresses = static_cast<std::size_t>(std::ranges::count_if(held_, holdsPlaces)) + (own == 0 ? 1 : 0);
    if (own >= places / addresses)
        return nullptr;
    const auto size = [this](const auto& entry) {
        return spared_.contains(entry.first) ? std::size_t{0} : entry.second.connections.size();
    };
    const auto most =
        std::ranges::max_element(held_, [&](const auto& one, const auto& other) { return size(one) < size(other); });
    // Taking from an address that holds barely more than the newcomer's would only make the two trade places.
    if (most == held_.end() || size(*most) <= own + 1)
        return nullptr;
    return &most->second.connections;
}

void Addresses::forgetIfEmpty(std::unordered_map<std::string, Held>::iterator found)
{
    if (found->second.connections.empty() && found->second.bytes == 0)
        held_.erase(found);
}

} // namespace brivio::server
