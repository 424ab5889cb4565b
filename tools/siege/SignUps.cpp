#include "Modes.h"
#include "Siege.h"

#include "platform/amf/Record.h"

namespace brivio::siege {

namespace {

amf::Array signUpAs(const QString& name)
{
    return {name, "pass-1234", "", true, 40018, nullptr};
}

/// Names drawn afresh for each run, so that a database that has seen a run takes another.
QString runName()
{
    return QString::number(Clock::now().time_since_epoch().count() % 1'000'000, 36);
}

/// Sign-ups in a row from one address that has made none yet, as a class or a script would make them.
void signUpInARow(int port)
{
    const QString run = runName();
    constexpr int tries = 120;
    Client client(port, freshAddress(38, 0));
    int accepted = 0;
    int firstRefused = 0;
    for (int index = 0; index < tries; ++index) {
        const int code = call(client, "UserService/subscribe", signUpAs(run + ".row" + QString::number(index))).code;
        accepted += code == 0 ? 1 : 0;
        firstRefused = code != 0 && firstRefused == 0 ? index + 1 : firstRefused;
        amf::sweep();
    }
    std::printf("Sign-ups in a row from one address: %d of %d accepted, the first refused was number %d\n", accepted,
                tries, firstRefused);
}

} // namespace

void signUps(int port, const Arguments& more)
{
    signUpInARow(port);
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 20));
    const int addresses = argumentAt(more, 1, 1, 250, 64);
    const int loops = argumentAt(more, 2, 1, 10, 2);
    const QString run = runName();
    floodBeside(port, {end, addresses, loops, "UserService/subscribe", [run](int loop, int count) {
                           return signUpAs(run + '.' + QString::number(loop) + '.' + QString::number(count));
                       }});
}

} // namespace brivio::siege
