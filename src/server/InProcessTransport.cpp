/*
 * Answers requests without a network by splitting the address into the fields that the server
 * expects and calling it directly.
 */
#include "server/InProcessTransport.h"

#include "game/model/ReportId.h"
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
    const Response response = server_->handle({
        .method = request.method,
        .path = url.path(),
        .query = url.query(QUrl::FullyEncoded),
        .body = request.body,
        .origin = url.scheme() + "://" + url.authority(),
        .reportId = QString::fromLatin1(request.header(REPORT_ID_HEADER)),
    });
    // Runs before send() returns, on the caller's thread.
    done({.status = response.status, .body = response.body});
}

} // namespace brivio::server
