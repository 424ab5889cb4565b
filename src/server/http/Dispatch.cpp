#include "server/http/Dispatch.h"

#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"
#include "platform/runtime/Logger.h"
#include "server/rpc/Repeats.h"
#include "server/services/Services.h"
#include "server/store/Accounts.h"
#include "server/store/ServerState.h"

namespace brivio::server {

namespace {

const runtime::Logger logger{"Dispatch"};

constexpr qsizetype largestCall = 256 << 10;
constexpr qsizetype largestPlainAnswer = 1024;
constexpr std::size_t identityLength = 2;
/// How long a refusal for want of room for password work is held back: a moment for a player, who is then offered to
/// try again, but a client that loops on it makes a few calls a second, not thousands, and leaves the workers to the
/// others.
constexpr std::chrono::milliseconds busyHold{250};

const Method& findMethod(const QString& serviceName, const QString& methodName)
{
    const auto& services = allServices();
    if (const auto service = services.find(serviceName); service != services.end()) {
        for (const Method& each : service->second) {
            if (methodName == each.name)
                return each;
        }
    }
    throw Refusal(BackendError::INVALID_REQUEST_PARAMETERS);
}

amf::Array decodeArguments(const QByteArray& body)
{
    require(body.size() <= largestCall, BackendError::INVALID_REQUEST_PARAMETERS);
    return amf::decode(amf::inflate(body, largestCall).value_or(body)).asList();
}

bool isText(const amf::Value& value)
{
    return value.type() == amf::Value::Type::Text;
}

/// Checks who is calling, and returns the method's own arguments.
std::span<const amf::Value> identify(Call& call, const Method& method, std::span<const amf::Value> arguments)
{
    // A device may still put a stale id and token before the arguments of an open method: a sign-in takes them as a
    // sign of a device that was signed in.
    if (method.access == Access::Anyone) {
        if (arguments.size() != identityLength + method.arity)
            return arguments;
        if (isText(arguments[0]) && isText(arguments[1])) {
            call.staleId = arguments[0].asText();
            call.staleToken = arguments[1].asText();
        }
        return arguments.subspan(identityLength);
    }

    require(arguments.size() >= identityLength && isText(arguments[0]) && isText(arguments[1]),
            BackendError::INVALID_SESSION);
    call.playerId = arguments[0].asText();
    call.sessionToken = arguments[1].asText();
    require(accounts::hasSession(call, call.playerId, call.sessionToken), BackendError::INVALID_SESSION);
    return arguments.subspan(identityLength);
}

/// Readers run side by side. One that turns out to write runs again, with the same draws.
void transaction(Database& database, Effect effect, const std::function<void()>& work)
{
    if (effect == Effect::Writes)
        return database.transact(work);
    Dice::Tape draws;
    bool isRepeat = false;
    database.readMostly([&] {
        if (std::exchange(isRepeat, true))
            draws.replay();
        work();
    });
}

amf::Value perform(Context& context, const Request& request)
{
    const QStringList path = request.path.split('/', Qt::SkipEmptyParts);
    const Method& method = findMethod(path.value(1), path.value(2));
    const amf::Array arguments = decodeArguments(request.body);
    Call call(context, request.memory);
    call.language = path.value(3) == "FR" ? Language::French : Language::English;
    call.peer = request.peer;

    // A caller who is not signed in is turned away before a writer would wait for the writers' lock.
    if (method.effect == Effect::Writes)
        identify(call, method, arguments);
    amf::Value result;
    transaction(call.database, method.effect, [&] {
        if (const auto message = state::maintenance(call); message && method.access != Access::Report)
            throw Refusal(BackendError::SERVER_MAINTENANCE, *message);
        const auto own = identify(call, method, arguments);
        result = repeats::answerOnce(call, request.reportId, [&] { return method.invoke(call, own); });
    });
    return result;
}

struct Outcome {
    amf::Value result;
    /// How long to hold the answer back.
    std::chrono::milliseconds answerAfter{0};
    bool waitsForHashes = false;
};

/// The result or the error record.
Outcome performOrRefuse(Context& context, const Request& request)
{
    try {
        return {perform(context, request)};
    } catch (const CallMemory::Stopped&) {
        // Sent without waiting for any hash, should the hash threads have too much waiting already.
        return {
            .result = make<BackendError>(BackendError::SERVER_BUSY), .answerAfter = busyHold, .waitsForHashes = true};
    } catch (const Refusal& refusal) {
        return {make<BackendError>(refusal.code, refusal.data), refusal.answerAfter};
    } catch (const amf::Error&) {
        return {make<BackendError>(BackendError::INVALID_REQUEST_PARAMETERS)};
    } catch (const std::exception& error) {
        logger.error("{0} failed: {1}", request.path, error);
        return {make<BackendError>(BackendError::SERVER_ERROR)};
    }
}

} // namespace

Response answerCall(Context& context, const Request& request)
{
    const auto [result, answerAfter, waitsForHashes] = performOrRefuse(context, request);
    if (request.memory && !waitsForHashes)
        request.memory->end();
    const QByteArray body = result.isNull() ? QByteArray() : amf::encode(result);
    return {.contentType = "application/x-amf",
            .body = body.size() > largestPlainAnswer ? amf::deflate(body, amf::Compression::Fast) : body,
            .answerAfter = answerAfter,
            .passwordWork = waitsForHashes ? request.memory : nullptr};
}

Response answerClusterLookup(Context&, const Request& request)
{
    return {.body = request.variable("language") == "fr" ? "FR\nFR" : "UK\nGB"};
}

} // namespace brivio::server
