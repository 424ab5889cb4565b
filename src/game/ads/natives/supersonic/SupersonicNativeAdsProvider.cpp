/*
 * Fetches offer wall adverts for the current player and turns a failed request into an empty list.
 * The reward type, the device's system and the environment name a project, whose key is looked up
 * in the deployment and sent along with the device and the player. The reason for a failure goes
 * to the log only.
 */
#include "game/ads/natives/supersonic/SupersonicNativeAdsProvider.h"

#include "game/data/GameData.h"
#include "game/model/Player.h"
#include "game/settings/Deployment.h"
#include "game/social/Social.h"
#include "platform/amf/Json.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"

namespace brivio {

namespace {

const runtime::Logger logger{"SupersonicNativeAdsProvider"};

SupersonicUser currentUser()
{
    const Player& player = GameData::requirePlayer();
    return {player.id, player.createdAt, amf::textOf(Social::fbProfile()["gender"]), Social::getDateOfBirth()};
}

} // namespace

QString SupersonicProject::appKey() const
{
    const QString name = rewardType + '.' + os + '.' + env;
    // Without an entry for "coins.ios.prod" the key becomes "local.coins.ios.prod", which still
    // fills the required applicationKey field.
    return Deployment::current().offerWallKeys.value(name, "local." + name);
}

SupersonicNativeAdsProvider::SupersonicNativeAdsProvider(SupersonicDevice device, QString env)
    : device_(std::move(device))
    , env_(std::move(env))
{
}

void SupersonicNativeAdsProvider::fetchOfferwallAds(const QString& type, ResultCallback<NativeAds> onSuccess) const
{
    logger.info("Fetching Supersonic offerwall ads...");
    const auto fail = [onSuccess](const QString& reason) {
        logger.info("Native ads request failed. Reason : {0}", reason);
        // Goes through runtime::post because fail() can run while this method is still on the
        // stack, as when the validity check fails.
        runtime::post(runtime::forever(), [onSuccess] { callIfSet(onSuccess, NativeAds()); });
    };
    // Without this check the project would be named like "coins..prod".
    if (device_.os.isEmpty())
        return fail(runtime::format("Could not find Supersonic project for type {0} (os : {1}, env : {2})", type,
                                    "null", env_));
    const SupersonicProject project{type, device_.os, env_};
    // The request is a temporary that is gone before the answer arrives, which send() allows for.
    SupersonicNativeAdsRequest(project.appKey(), device_, currentUser(), project.numAdsToFetch).send(onSuccess, fail);
}

} // namespace brivio
