#include "server/http/Routes.h"

#include "server/http/Dispatch.h"
#include "server/services/OfferCredits.h"
#include "server/web/WebServices.h"

namespace brivio::server {

namespace {

struct Route {
    const char* method;
    /// Ending in a slash, it stands for every path below it.
    QLatin1String path;
    /// One that changes the database opens its own transaction.
    Response (*answer)(Context&, const Request&);

    [[nodiscard]] bool matches(const Request& request) const
    {
        return request.method == method && (path.endsWith('/') ? request.path.startsWith(path) : request.path == path);
    }
};

using namespace Qt::StringLiterals;

constexpr Route routes[] = {
    {"POST", "/app/"_L1, answerCall},
    {"POST", "/getCluster"_L1, answerClusterLookup},
    {"GET", "/graph/"_L1, answerGraph},
    {"POST", "/graph/"_L1, answerGraph},
    {"DELETE", "/graph/"_L1, answerGraph},
    {"GET", "/analytics/"_L1, answerAnalytics},
    {"GET", "/offers/"_L1, answerOfferWall},
    {"POST", "/offers/"_L1, answerOfferWall},
    {"POST", "/credits/offers"_L1, answerOfferCredit},
    {"GET", "/nearby/"_L1, answerNearby},
    {"POST", "/nearby/"_L1, answerNearby},
    {"GET", "/pages/"_L1, answerPage},
    {"GET", "/og"_L1, answerPage},
    {"GET", "/confidentialite"_L1, answerPrivacyPage},
    {"GET", "/utilisation"_L1, answerTermsOfUsePage},
};

} // namespace

Response route(Context& context, const Request& request)
{
    for (const Route& each : routes) {
        if (each.matches(request))
            return each.answer(context, request);
    }
    return Response::notFound();
}

} // namespace brivio::server
