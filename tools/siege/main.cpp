// Tries the server on this machine as hostile clients would, for a bounded time, and prints what it measured.
// It sends only to 127.0.0.1; the hostile clients come from other addresses of the loopback, as from other machines.

#include "Modes.h"

#include "game/model/RecordTypes.h"

#include <sys/resource.h>

#include <cstdio>
#include <span>
#include <string_view>

namespace {

using namespace brivio::siege;

struct Mode {
    std::string_view name;
    std::string_view arguments;
    std::string_view does;
    void (*run)(int port, const Arguments& more);
};

const Mode modes[] = {
    {"slow", "[SECONDS [TRICKLING [SILENT]]]",
     "connections that trickle a byte every 2 s and silent ones re-opened at once, while a normal call is timed four "
     "times a second",
     besiegeSlowly},
    {"guess", "[SECONDS [LOOPS]]",
     "loops that guess one account's password, while another player signs in twice a second", guess},
    {"fill", "[SECONDS [ADDRESSES [EACH]]]",
     "idle connections from ADDRESSES addresses (12, from 127.0.0.2), EACH (1,000) from each, opened again as soon as "
     "the server closes them, while 20 calls, each on a new connection, try to get in; then, once they have gone, one "
     "more",
     fill},
    {"bodies", "PID [COUNT]",
     "COUNT connections (1,000) from one address that each send a body of 1 MiB, while the resident memory of the "
     "server's process PID is read",
     sendBodies},
    {"declared", "[SECONDS [PID]]",
     "heads that declare a body and send none, opened again when the server closes them: 31 declaring 1 MiB from each "
     "of 9 addresses, 256 declaring 4,000 bytes and 256 declaring one from two more, while 20 calls from another "
     "address try to get in; then the resident memory of the server's process PID",
     declareBodies},
    {"heads", "PID [COUNT]",
     "COUNT connections (10,000) from 50 addresses that each send a head in two parts, 16,000 bytes and then 384, "
     "and the resident memory that the server's process PID takes for each",
     sendHeadsInTwoParts},
    {"refused", "[COUNT]",
     "a guesser's 8 wrong passwords for one account, then COUNT tries (136,000) for another, held account, each from a "
     "fresh address from 127.200.0.1, and the guesser's next tries with their waits",
     floodRefused},
    {"signups", "[SECONDS [ADDRESSES [LOOPS]]]",
     "120 sign-ups in a row from one address; then sign-up loops, LOOPS (2) from each of ADDRESSES addresses (64), "
     "while a call without a password is timed ten times from another address and an account's owner signs in five "
     "times from home",
     signUps},
    {"strangers", "[SECONDS [ADDRESSES [LOOPS]]]",
     "loops of wrong passwords for unknown names, LOOPS (2) from each of ADDRESSES addresses (128), timed as signups",
     strangers},
    {"mail", "",
     "the mail call for a known address against an unknown one, then a wrong password while a mailed one waits "
     "against one for an unknown name, alternating, each from an address of its own",
     timeMail},
};

int usage()
{
    std::fprintf(stderr, "Usage:\n");
    for (const Mode& mode : modes)
        std::fprintf(stderr, "  brivio-siege %s PORT %s\n      %s\n", mode.name.data(), mode.arguments.data(),
                     mode.does.data());
    return 2;
}

void allowManyDescriptors()
{
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

} // namespace

int main(int argc, char** argv)
{
    const std::span<char*> arguments(argv + 1, static_cast<std::size_t>(argc - 1));
    if (arguments.size() < 2)
        return usage();
    const auto mode = std::ranges::find(modes, std::string_view(arguments[0]), &Mode::name);
    if (mode == std::end(modes))
        return usage();
    brivio::registerRecordTypes();
    allowManyDescriptors();
    mode->run(std::stoi(arguments[1]), Arguments(arguments.begin() + 2, arguments.end()));
    return 0;
}
