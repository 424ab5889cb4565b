/*
 * Answers HTTP requests by calling the server object directly, so the callback has already run
 * when send returns; of the response, only the status and the body reach it.
 */
#include "server/http/InProcessTransport.h"

#include "server/Server.h"

#include <QUrl>

namespace brivio::server {

InProcessTransport::InProcessTransport(std::shared_ptr<Server> server)
    : server_(std::move(server))
{
}

void InProcessTransport::send(const runtime::HttpRequest& request, runtime::HttpCallback done)
{
    const QUrl url(request.url);
    const Response response = server_->handle({request.method, url.path(), url.query(QUrl::FullyEncoded), request.body,
                                               url.scheme() + "://" + url.authority()});
    done({.status = response.status, .body = response.body});
}

} // namespace brivio::server
