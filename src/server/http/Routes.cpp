#include "server/http/Routes.h"

#include "server/rpc/Dispatch.h"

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
};

} // namespace

Response route(Context& context, const Request& request)
{
    for (const Route& each : routes) {
        if (each.matches(request))
            return each.answer(context, request);
    }
    return {.status = 404, .body = "Not found.\n"};
}

} // namespace brivio::server
