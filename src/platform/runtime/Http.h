#pragma once

#include "platform/runtime/Owner.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace runtime {

/// Query or form variables, in the order in which they are sent.
using HttpVariables = std::vector<std::pair<QString, QString>>;

[[nodiscard]] QString percentEncoded(const QString& text);
[[nodiscard]] QString encodeVariables(const HttpVariables& variables);
[[nodiscard]] HttpVariables decodeVariables(const QString& query);

struct HttpRequest {
    QByteArray method;
    QString url;
    QByteArray contentType;
    QByteArray body;
    /// Besides the content type, which has a field of its own.
    std::vector<std::pair<QByteArray, QByteArray>> headers;

    [[nodiscard]] QByteArray header(const QByteArray& name) const;

    [[nodiscard]] static HttpRequest get(const QString& url, const HttpVariables& variables = {});
    [[nodiscard]] static HttpRequest remove(const QString& url, const HttpVariables& variables = {});
    [[nodiscard]] static HttpRequest postForm(const QString& url, const HttpVariables& variables);
    [[nodiscard]] static HttpRequest post(const QString& url, const QByteArray& contentType, const QByteArray& body);
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why, without the address.
    int status = 0;
    QByteArray body;
    QString error;

    [[nodiscard]] bool wasAnswered() const { return status != 0; }
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status < 300; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// What carries requests: the network, or a server in the same process.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    /// Calls `done` once, during this call or later.
    virtual void send(const HttpRequest& request, HttpCallback done) = 0;
};

/// A handle on an exchange; dropping it leaves the exchange running. There is no time-out and no retry.
class HttpExchange {
public:
    /// The callback runs from the loop, never inside this call, whatever the status.
    template<class O, class F>
    static HttpExchange send(const HttpRequest& request, O* owner, F callback)
    {
        return start(request, owner, [owner, callback = std::move(callback)](const HttpResponse& response) mutable {
            invokeOn(owner, callback, response);
        });
    }

    /// Lets the exchange finish unobserved.
    void detach();

    static void setTransport(std::shared_ptr<HttpTransport> transport);

private:
    struct State;

    static HttpExchange start(const HttpRequest& request, Lifetime lifetime, HttpCallback callback);

    std::weak_ptr<State> state_;
};

} // namespace runtime
