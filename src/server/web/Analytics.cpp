/*
 * Stores each valid analytics message and answers "1", or answers "0" and stores nothing when the
 * endpoint is unknown or its required field is absent.
 */
#include "platform/amf/Json.h"
#include "server/Context.h"
#include "server/web/Answers.h"
#include "server/web/WebServices.h"

namespace brivio::server {

namespace {

constexpr int messagesKept = 20'000;

} // namespace

Response answerAnalytics(Context& context, const Request& request)
{
    const QString endpoint = pathBelowService(request).join('/');
    const QByteArray json = QByteArray::fromBase64(request.variable("data").toLatin1());
    // Text that is not JSON becomes an empty value and goes through the same check.
    const amf::Value message = amf::parseJson(json).value_or(amf::Value());
    const bool isValid =
        (endpoint == "track" && message["event"].isTruthy()) || (endpoint == "engage" && message["$token"].isTruthy());
    if (!isValid)
        return {.body = "0"};

    Database& database = context.database;
    database.transact([&] {
        database.run("INSERT INTO analytics (received_at, endpoint, message) VALUES (?, ?, ?)", context.now(), endpoint,
                     QString(json));
        // Must follow the insert, whose id it uses: after id 20005, ids up to 5 are deleted, which
        // leaves the latest 20000.
        database.run("DELETE FROM analytics WHERE id <= last_insert_rowid() - ?", messagesKept);
    });
    return {.body = "1"};
}

} // namespace brivio::server
