/*
 * Builds the addresses of Open Graph pages and pictures, and publishes stories that refer to them.
 * The public story methods pass through three helpers: one for a page given by type and id, one
 * for a game object, which may be null, and one for another player.
 */
#include "game/social/OpenGraph.h"

#include "game/AppParams.h"
#include "game/backend/Config.h"
#include "game/localization/LocaleManager.h"
#include "game/model/Achievement.h"
#include "game/model/ChallengeGame.h"
#include "game/model/Player.h"
#include "game/model/Question.h"
#include "game/settings/WebServices.h"
#include "game/social/Social.h"

namespace brivio {

using runtime::percentEncoded;

namespace {

constexpr auto OPEN_GRAPH_PATH = "/og";
constexpr auto OPEN_GRAPH_IMG_PATH = "/images/og/";
constexpr auto OPEN_GRAPH_IMG_EXT = ".png";
constexpr int FACEBOOK_PIC_SIZE = 300;

void publishPage(const char* action, const char* parameter, const char* type, const QString& id)
{
    if (Social::hasFacebookSession())
        Social::publishOpenGraphStory(action, {{parameter, OpenGraph::getObjectUrl(type, id)}});
}

// The type serves as the story's parameter name too, so "question" names both the parameter and
// the kind of page.
void publishAbout(const char* action, const char* type, const Ref<const Entity>& object)
{
    if (object)
        publishPage(action, type, type, object->id);
}

void publishAgainst(const char* action, const Ref<Player>& player)
{
    // The profile is given as the bare Facebook id, not as a page address. isFacebookPlayer() is
    // tested before fbID is dereferenced.
    if (player && player->isFacebookPlayer())
        Social::publishOpenGraphStory(action, {{"profile", *player->fbID}});
}

} // namespace

QString OpenGraph::getObjectUrl(const QString& type, const QString& id)
{
    return Config::getString(AppParams::APP_URL) + OPEN_GRAPH_PATH + '?'
        + runtime::encodeVariables({{"type", type}, {"id", id}, {"cluster", LocaleManager::cluster()}});
}

QString OpenGraph::getImageUrl(const QString& kind, const QString& id)
{
    // Only the id is encoded, so kind must already be fit for a path. Kind "avatars" with id "12"
    // ends in "/images/og/avatars/12.png".
    return Config::getString(AppParams::APP_URL) + OPEN_GRAPH_IMG_PATH + kind + '/' + percentEncoded(id)
        + OPEN_GRAPH_IMG_EXT;
}

QString OpenGraph::getProfilePictureUrl(const QString& fbId)
{
    // The single size fills both places, giving "width=300&height=300". No slash is needed before
    // the id, since the Graph address ends with one.
    return WebServices::graph() + percentEncoded(fbId)
        + runtime::format("/picture?width={0}&height={0}", FACEBOOK_PIC_SIZE);
}

QString OpenGraph::getAvatarUrl(const Ref<Player>& player)
{
    // The player must not be null. A Facebook player gets the address of an "fbPic" page, others a
    // picture named after their avatar number.
    return player->isFacebookPlayer() ? getObjectUrl("fbPic", *player->fbID)
                                      : getImageUrl("avatars", QString::number(player->avatarID));
}

void OpenGraph::answer(const Ref<Question>& question)
{
    publishAbout("answer", "question", question);
}

void OpenGraph::beat(const Ref<Player>& opponent)
{
    publishAgainst("beat", opponent);
}

void OpenGraph::complete(const Ref<Achievement>& achievement)
{
    publishAbout("complete", "achievement", achievement);
}

void OpenGraph::create(const Ref<ChallengeGame>& challenge)
{
    publishAbout("create", "challenge", challenge);
}

void OpenGraph::pickup(const Ref<ChallengeGame>& challenge)
{
    publishAbout("pickup", "challenge", challenge);
}

void OpenGraph::winChallenge(const Ref<ChallengeGame>& challenge)
{
    publishAbout("win", "challenge", challenge);
}

void OpenGraph::enter(int cup)
{
    // Here the parameter and the page type differ, so publishAbout() would not do: cup 2 is sent
    // as "championship", with an address holding type=cup and id=2.
    publishPage("enter", "championship", "cup", QString::number(cup));
}

void OpenGraph::winMedal(int medal)
{
    publishPage("win", "medal", "medal", QString::number(medal));
}

void OpenGraph::pass(const Ref<Player>& overtakenFriend)
{
    publishAgainst("pass", overtakenFriend);
}

} // namespace brivio
