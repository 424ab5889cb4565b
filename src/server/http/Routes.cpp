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

    [[nodiscard]] bool takes(const QString& target) const
    {
        return path.endsWith('/') ? target.startsWith(path) : target == path;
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

/// The methods that a path takes, as an Allow header lists them; empty for a path that none takes.
QByteArray allowedMethods(const QString& path)
{
    QByteArrayList methods;
    for (const Route& each : routes) {
        if (each.takes(path) && !methods.contains(each.method))
            methods += each.method == QByteArray("GET") ? QByteArrayList{"GET", "HEAD"} : QByteArrayList{each.method};
    }
    return methods.join(", ");
}

} // namespace

Response route(Context& context, const Request& request)
{
    for (const Route& each : routes) {
        if (request.method == each.method && each.takes(request.path))
            return each.answer(context, request);
    }
    const QByteArray allowed = allowedMethods(request.path);
    if (allowed.isEmpty())
        return Response::notFound();
    return {.status = 405, .body = "Method not allowed.\n", .allow = allowed};
}

} // namespace brivio::server
