#include "game/data/SocialNetwork.h"

namespace brivio {

namespace {

SocialNetwork& current()
{
    static SocialNetwork network;
    return network;
}

} // namespace

const SocialNetwork& SocialNetwork::get()
{
    return current();
}

void SocialNetwork::set(SocialNetwork network)
{
    current() = std::move(network);
}

} // namespace brivio
