#include "Modes.h"
#include "Trickle.h"

#include "platform/amf/Record.h"

#include <thread>

namespace brivio::siege {

namespace {

/// One normal call on a connection of its own, as a newcomer would make it.
void timeNewcomer(int port, Times& times)
{
    Client client(port, std::nullopt);
    const auto start = Clock::now();
    times.add(start, call(client, "AppService/getAppUpdate", {nullptr, false}).code == 0);
    amf::sweep();
}

} // namespace

void fill(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 60));
    const int addresses = argumentAt(more, 1, 1, 200, 12);
    const int each = argumentAt(more, 2, 1, 10'000, 1000);
    Times newcomers;
    std::thread prober([&] {
        const auto first = Clock::now() + std::chrono::seconds(2);
        const auto step = (end - first) / 20;
        for (int index = 0; index < 20; ++index) {
            std::this_thread::sleep_until(first + index * step);
            timeNewcomer(port, newcomers);
        }
    });
    {
        Trickle crowd(port, 0, addresses * each, [addresses](int index) { return fillingAddress(index, addresses); });
        crowd.runUntil(end);
        prober.join();
        crowd.print();
    }
    newcomers.print("Calls from another address while they were held");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    Times after;
    timeNewcomer(port, after);
    after.print("A call once they had gone");
}

} // namespace brivio::siege
