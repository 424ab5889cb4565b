/*
 * Speaks the wire protocol as a single player: it encodes the arguments, hands a Request to the
 * given function and decodes the answer. Everything passes through call, which answers error
 * records as plain values; succeed turns them into exceptions, and refusal into their code.
 */
#include "server/support/Caller.h"

#include "game/model/RecordTypes.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Zlib.h"

namespace brivio::server::test {

Caller::Caller(Send send)
    : send_(std::move(send))
{
    // The records must be registered before an answer can be decoded into them.
    registerRecordTypes();
}

// The id is still empty on a new caller, so this call carries no credentials; later ones do.
Caller& Caller::signUp(const QString& username, const QString& email)
{
    const auto player = get<Player>("UserService/subscribe", {username, password, email, true, 40018, nullptr});
    id = player->id;
    token = player->sessionToken;
    return *this;
}

amf::Value Caller::call(const QString& method, amf::Array arguments) const
{
    // For a signed-up caller, getEmail without arguments sends just the id and the token.
    if (!id.isEmpty())
        arguments.insert(arguments.begin(), {id, token});
    return decodeAnswer(send_({.method = "POST",
                               .path = "/app/" + method + '/' + cluster,
                               .body = amf::encode(arguments),
                               .peer = peer,
                               .reportId = reportId}));
}

int Caller::refusal(const QString& method, amf::Array arguments) const
{
    const auto error = call(method, std::move(arguments)).record<BackendError>();
    return error ? error->code : 0;
}

QString Caller::signInOutcome(const QString& name, const QString& password) const
{
    const auto refused = call("UserService/login", {name, password}).record<BackendError>();
    if (!refused)
        return "in";
    if (refused->code == BackendError::WRONG_CREDENTIALS)
        return "wrong";
    if (refused->code == BackendError::REQUEST_NOT_ALLOWED)
        return "wait " + QString::number(refused->errorData.asInt());
    return QString::number(refused->code);
}

amf::Value Caller::succeed(const QString& method, amf::Array arguments) const
{
    amf::Value answer = call(method, std::move(arguments));
    if (answer.record<BackendError>())
        throw Error(method + " answered " + answer.toString());
    return answer;
}

Ref<AppUpdateWithPlayerResult> Caller::update() const
{
    return get<AppUpdateWithPlayerResult>("AppService/getAppUpdateWithPlayer", {nullptr, nullptr});
}

// Four right answers, three points each, running up to 12. The first three take no time and the
// last takes it all, so 5 seconds means a start 5 seconds before now.
amf::Array Caller::winningTurn(const Game& game, int seconds) const
{
    const Date end = runtime::Clock::now();
    const Date start = end - std::chrono::seconds(seconds);
    return {
        game.turns.at(indexWhere(game.players, hasId(id)))->id,
        amf::Array{start, start, start, start},
        amf::Array{start, start, start, end},
        amf::Array{"C", "C", "C", "C"},
        amf::Array{3, 6, 9, 12},
        end,
        amf::Array{},
    };
}

void Caller::play(const Ref<Game>& game, int seconds) const
{
    const bool isTournament = dynamic_cast<const TournamentGame*>(game.get());
    succeed(isTournament ? "TournamentService/saveTurn" : "GameService/saveTurn", winningTurn(*game, seconds));
}

amf::Value decodeAnswer(const Response& response)
{
    if (response.status != 200)
        throw Error("HTTP status " + QString::number(response.status));
    // A body that does not inflate is decoded as it stands, and an empty one becomes an empty
    // value.
    return response.body.isEmpty() ? amf::Value() : amf::decode(amf::inflate(response.body).value_or(response.body));
}

} // namespace brivio::server::test
