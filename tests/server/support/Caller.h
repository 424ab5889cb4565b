#pragma once

#include "platform/amf/Convert.h"
#include "server/Records.h"
#include "server/wire/Message.h"

namespace brivio::server::test {

/// One player at the level of the wire, with none of the game's stores, so that many can share a process.
class Caller {
public:
    using Send = std::function<Response(const Request&)>;

    explicit Caller(Send send);

    Caller& signUp(const QString& username, const QString& email = "");
    /// The same player, whose calls are the tries of the one call that carries that id.
    [[nodiscard]] Caller trying(const QString& id) const
    {
        Caller copy = *this;
        copy.reportId = id;
        return copy;
    }
    /// The same player, calling from that address.
    [[nodiscard]] Caller from(const QString& address) const
    {
        Caller copy = *this;
        copy.peer = address;
        return copy;
    }

    /// `method` is "Service/method". The id and the token go first once there are any.
    amf::Value call(const QString& method, amf::Array arguments = {}) const;
    /// The code of the error record that the call answers; 0 for a success.
    [[nodiscard]] int refusal(const QString& method, amf::Array arguments = {}) const;

    /// These throw when the answer is of another type, such as an error record.
    template<class T>
    Ref<T> get(const QString& method, amf::Array arguments = {}) const
    {
        return amf::fromValue<Ref<T>>(succeed(method, std::move(arguments)));
    }

    template<class T>
    RefList<T> list(const QString& method, amf::Array arguments = {}) const
    {
        return amf::fromValue<RefList<T>>(succeed(method, std::move(arguments)));
    }

    amf::Value succeed(const QString& method, amf::Array arguments = {}) const;

    /// How a sign-in with that name and password ends: "in", "wrong", "wait N" (seconds), or the code of another
    /// refusal.
    [[nodiscard]] QString signInOutcome(const QString& name, const QString& password) const;

    [[nodiscard]] Ref<AppUpdateWithPlayerResult> update() const;
    [[nodiscard]] Ref<Player> player() const { return update()->player; }

    /// The arguments that save this player's turn in a game as reaching the target in that many seconds.
    [[nodiscard]] amf::Array winningTurn(const Game& game, int seconds) const;
    void play(const Ref<Game>& game, int seconds) const;

    static constexpr auto password = "pomelo-pips";

    QString id;
    QString token;
    QString cluster = "UK";
    /// Sent with every call when set, as a device sends each try of one call that it may send again.
    QString reportId;
    /// The address that the calls come from; empty within the process.
    QString peer;

private:
    Send send_;
};

[[nodiscard]] amf::Value decodeAnswer(const Response& response);

} // namespace brivio::server::test
