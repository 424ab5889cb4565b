/*
 * Picks each service's base address: the deployment's setting where there is one, otherwise a
 * fixed path on the backend's origin.
 */
#include "game/settings/WebServices.h"

#include "game/backend/Backend.h"
#include "game/settings/Deployment.h"

namespace brivio {

namespace {

// The closing slash lets callers append a path directly: "host/graph" becomes "host/graph/", while
// an empty setting gives the origin followed by localPath.
QString service(const QString& setting, const char* localPath)
{
    if (setting.isEmpty())
        return Backend::origin() + localPath;
    return setting.endsWith('/') ? setting : setting + '/';
}

} // namespace

QString WebServices::graph()
{
    return service(Deployment::current().graphUrl, "/graph/");
}

QString WebServices::analytics()
{
    return service(Deployment::current().analyticsUrl, "/analytics/");
}

QString WebServices::offerWall()
{
    return service(Deployment::current().offerWallUrl, "/offers/");
}

QString WebServices::nearbyPlayers()
{
    return service({}, "/nearby/");
}

QString WebServices::appStore()
{
    return service({}, "/pages/store/");
}

QString WebServices::facebookPage()
{
    const QString& page = Deployment::current().facebookPageUrl;
    // A page set by the deployment is returned as it stands, with no slash added.
    return page.isEmpty() ? Backend::origin() + "/pages/social/brivio" : page;
}

QString WebServices::site()
{
    return Backend::origin();
}

QString WebServices::supportMailbox()
{
    return "support@brivio.example";
}

} // namespace brivio
