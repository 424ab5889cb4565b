#include "Modes.h"
#include "Trickle.h"

#include "platform/amf/Record.h"

#include <thread>

namespace brivio::siege {

void besiegeSlowly(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 60));
    const int trickling = argumentAt(more, 1, 0, 10'000, 2000);
    const int silent = argumentAt(more, 2, 0, 10'000, 3000);
    Times probes;
    std::thread prober([&] {
        Client client(port, std::nullopt);
        while (Clock::now() < end) {
            const auto start = Clock::now();
            probes.add(start, call(client, "AppService/getAppUpdate", {nullptr, false}).code == 0);
            amf::sweep();
            std::this_thread::sleep_until(start + std::chrono::milliseconds(250));
        }
    });
    Trickle trickle(port, trickling, silent, hostileAddress);
    trickle.runUntil(end);
    prober.join();
    probes.print("Normal calls");
    trickle.print();
}

} // namespace brivio::siege
