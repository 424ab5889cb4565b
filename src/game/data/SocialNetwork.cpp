/*
 * Holds the one table of network functions in a function-local static, built on first use, which
 * install() fills and get() reads.
 */
#include "game/data/SocialNetwork.h"

#include "game/utils/InstalledOnce.h"

namespace brivio {

namespace {

InstalledOnce<SocialNetwork>& installed()
{
    static InstalledOnce<SocialNetwork> network("The social network is installed once");
    return network;
}

} // namespace

const SocialNetwork& SocialNetwork::get()
{
    return installed().get();
}

void SocialNetwork::install(SocialNetwork network)
{
    installed().install(std::move(network));
}

} // namespace brivio
