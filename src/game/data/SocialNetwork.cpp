#include "game/data/SocialNetwork.h"

namespace brivio {

namespace {

struct Installed {
    SocialNetwork network;
    bool isInstalled = false;
};

Installed& installed()
{
    static Installed table;
    return table;
}

} // namespace

const SocialNetwork& SocialNetwork::get()
{
    return installed().network;
}

void SocialNetwork::install(SocialNetwork network)
{
    if (std::exchange(installed().isInstalled, true))
        throw Error("The social network is installed once");
    installed().network = std::move(network);
}

} // namespace brivio
