/*
 * Builds requests, encodes and decodes their variables, and runs exchanges over one transport
 * shared by the whole process. The closure that delivers the response keeps an exchange's state
 * alive, while the handle refers to it only weakly. A response, from the transport or made up here
 * for a refused request, is posted to the loop and reaches the callback only if the lifetime still
 * holds by then.
 */
#include "platform/runtime/Http.h"

#include "platform/runtime/Timer.h"

#include <QStringList>
#include <QUrl>

namespace runtime {

namespace {

std::shared_ptr<HttpTransport> currentTransport;

/// After the address's own query when it has one, with one separator between two parts that hold something.
QString withVariables(const QString& url, const HttpVariables& variables)
{
    if (variables.empty())
        return url;
    const QString encoded = encodeVariables(variables);
    if (!url.contains('?'))
        return url + '?' + encoded;
    // "/a?x=1" needs a "&" before the new variables, while "/a?" and "/a?x=1&" take them as they
    // are.
    return url.endsWith('?') || url.endsWith('&') ? url + encoded : url + '&' + encoded;
}

QString formDecoded(QString text)
{
    // Pluses become spaces before the percent-decoding, so that an encoded plus survives:
    // "a+b%2Bc" gives "a b+c".
    return QUrl::fromPercentEncoding(text.replace('+', ' ').toUtf8());
}

bool isWebAddress(const QString& url)
{
    return url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
}

} // namespace

QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString encodeVariables(const HttpVariables& variables)
{
    QStringList pairs;
    for (const auto& [name, value] : variables)
        pairs << percentEncoded(name) + '=' + percentEncoded(value);
    return pairs.join('&');
}

HttpVariables decodeVariables(const QString& query)
{
    HttpVariables variables;
    // Splits at the first equals sign: "a=b=c" gives "a" and "b=c", and a bare "a" gets an empty
    // value.
    for (const QString& pair : query.split('&', Qt::SkipEmptyParts))
        variables.emplace_back(formDecoded(pair.section('=', 0, 0)), formDecoded(pair.section('=', 1)));
    return variables;
}

HttpRequest HttpRequest::get(const QString& url, const HttpVariables& variables)
{
    return {.method = "GET", .url = withVariables(url, variables)};
}

HttpRequest HttpRequest::remove(const QString& url, const HttpVariables& variables)
{
    return {.method = "DELETE", .url = withVariables(url, variables)};
}

QByteArray HttpRequest::header(const QByteArray& name) const
{
    const auto found = std::ranges::find_if(
        headers, [&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    // The first match wins, and a missing header gives a null array.
    return found == headers.end() ? QByteArray() : found->second;
}

HttpRequest HttpRequest::postForm(const QString& url, const HttpVariables& variables)
{
    // Percent-encoding leaves only ASCII, so the conversion to Latin-1 loses nothing.
    return post(url, "application/x-www-form-urlencoded", encodeVariables(variables).toLatin1());
}

HttpRequest HttpRequest::post(const QString& url, const QByteArray& contentType, const QByteArray& body)
{
    return {.method = "POST", .url = url, .contentType = contentType, .body = body};
}

struct HttpExchange::State {
    Lifetime lifetime;
    HttpCallback callback;
};

HttpExchange HttpExchange::start(const HttpRequest& request, Lifetime lifetime, HttpCallback callback)
{
    const auto state = std::make_shared<State>(State{std::move(lifetime), std::move(callback)});
    const auto deliver = [state](const HttpResponse& response) {
        // Posted under forever(), so that the lifetime is tested when the callback is due and not
        // when the response arrives: a detach() in between still counts.
        post(forever(), [state, response] {
            if (!state->lifetime.isOver())
                state->callback(response);
        });
    };

    if (!isWebAddress(request.url))
        deliver({.error = "Only http and https addresses can be loaded"});
    else if (!currentTransport)
        deliver({.error = "There is no network"});
    else
        currentTransport->send(request, deliver);

    HttpExchange exchange;
    exchange.state_ = state;
    return exchange;
}

void HttpExchange::detach()
{
    // The lock fails once the closures holding the state are gone, and there is nothing left to
    // silence.
    if (const auto state = state_.lock())
        state->lifetime = {};
}

void HttpExchange::setTransport(std::shared_ptr<HttpTransport> transport)
{
    currentTransport = std::move(transport);
}

} // namespace runtime
