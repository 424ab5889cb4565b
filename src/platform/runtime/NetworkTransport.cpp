/*
 * Sends requests through one QNetworkAccessManager, made at the first send(), and turns each
 * finished reply into a status with its body or into an error text. A count of open exchanges
 * rises in send() and falls when the reply finishes, and waitUntilIdle() runs the event loop until
 * it is back at 0.
 */
#include "platform/runtime/NetworkTransport.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace runtime {

namespace {

constexpr qint64 maxBodySize = 64 << 20;

QNetworkRequest toNetworkRequest(const HttpRequest& request)
{
    QNetworkRequest converted{QUrl(request.url)};
    // Follows redirects only to http and https, and never from https to http.
    converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (!request.contentType.isEmpty())
        converted.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    for (const auto& [name, value] : request.headers)
        converted.setRawHeader(name, value);
    return converted;
}

/// Qt also calls an error status an error; only these mean that no whole answer came.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // Codes up to UnknownProxyError are connection and proxy failures, abort() included; a 404 is
    // ContentNotFoundError, which lies above them, so it still counts as an answer.
    return (error != QNetworkReply::NoError && error <= QNetworkReply::UnknownProxyError)
        || error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::ProtocolFailure;
}

HttpResponse toResponse(QNetworkReply& reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && !isTransportError(reply.error()))
        return {.status = status, .body = reply.readAll()};
    // The address may carry a token, and error texts are logged.
    return {.error = reply.errorString().replace(reply.url().toString(), reply.url().host())};
}

} // namespace

NetworkTransport::NetworkTransport() = default;
NetworkTransport::~NetworkTransport() = default;

void NetworkTransport::send(const HttpRequest& request, HttpCallback done)
{
    if (!network_)
        network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply = network_->sendCustomRequest(toNetworkRequest(request), request.method, request.body);
    ++pending_;
    // abort() makes the reply finish with an error, so an answer over 64 MiB still reaches the
    // callback, without its body.
    QObject::connect(reply, &QNetworkReply::downloadProgress, [reply](qint64 received) {
        if (received > maxBodySize)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, [this, reply, done = std::move(done)] {
        // Counted down before the callback, which may send again: the count then goes 1, 0, 1 and
        // waitUntilIdle() keeps waiting.
        --pending_;
        reply->deleteLater();
        done(toResponse(*reply));
    });
}

void NetworkTransport::waitUntilIdle() const
{
    while (pending_ > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // processEvents() leaves deleteLater() requests undone, so the finished replies are freed
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace runtime
