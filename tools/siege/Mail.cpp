#include "Modes.h"
#include "Siege.h"

#include "platform/amf/Record.h"

namespace brivio::siege {

namespace {

constexpr int tries = 9;

/// Alternates the two calls, each from an address of its own, so that no limit of an address holds them; prints the
/// two medians and their ratio.
void timeAgainst(int port, unsigned third, const char* what, const char* method,
                 const std::function<amf::Array(int index)>& known, const std::function<amf::Array(int index)>& unknown)
{
    Times knownTimes;
    Times unknownTimes;
    for (int index = 0; index < tries; ++index) {
        for (const bool isKnown : {true, false}) {
            Client client(port, freshAddress(third + (isKnown ? 0 : 1), index));
            const auto start = Clock::now();
            const Outcome outcome = call(client, method, isKnown ? known(index) : unknown(index));
            (isKnown ? knownTimes : unknownTimes).add(start, outcome.code >= 0);
            amf::sweep();
        }
    }
    const double ratio = knownTimes.at(0.5) / std::max(unknownTimes.at(0.5), 0.001);
    std::printf("%s: known %.1f ms, unknown %.1f ms at the median; known / unknown %.2f\n", what, knownTimes.at(0.5),
                unknownTimes.at(0.5), ratio);
}

} // namespace

void timeMail(int port, const Arguments&)
{
    const QString run = QString::number(Clock::now().time_since_epoch().count() % 1'000'000, 36);
    const QString owner = "mailed" + run;
    const QString address = owner + "@example.org";
    Client home(port, std::nullopt);
    if (call(home, "UserService/subscribe", {owner, "the right one", address, true, 40018, nullptr}).code != 0)
        std::printf("Could not sign %s up.\n", owner.toUtf8().constData());
    timeAgainst(
        port, 50, "The mail call", "UserService/emailCredentials", [&](int) { return amf::Array{address}; },
        [&](int index) { return amf::Array{"nobody" + QString::number(index) + run + "@example.org"}; });
    // A mailed password now waits for the owner.
    timeAgainst(
        port, 52, "A wrong password", "UserService/login",
        [&](int) {
            return amf::Array{owner, "wrong"};
        },
        [&](int index) {
            return amf::Array{"nobody" + QString::number(index) + run, "wrong"};
        });
}

} // namespace brivio::siege
