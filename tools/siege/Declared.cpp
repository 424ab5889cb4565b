#include "Modes.h"
#include "Trickle.h"

namespace brivio::siege {

namespace {

struct Group {
    int addresses;
    int each;
    int declared;
};

/// 31 heads that each declare 1 MiB from each of 9 addresses, then 256 that declare 4,000 bytes and 256 that declare
/// one, from an address each.
constexpr std::array<Group, 3> groups{{{9, 31, 1 << 20}, {1, 256, 4000}, {1, 256, 1}}};

struct Declaring {
    /// From 127.0.0.2 on.
    int address;
    int declared;
};

std::vector<Declaring> heads()
{
    std::vector<Declaring> all;
    int address = 0;
    for (const Group& group : groups) {
        for (int count = 0; count < group.addresses; ++count, ++address)
            all.insert(all.end(), static_cast<std::size_t>(group.each), {address, group.declared});
    }
    return all;
}

} // namespace

/// Heads that declare a body and never send it, opened again as soon as the server closes them, while newcomers from
/// another address call.
void declareBodies(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 20));
    const int pid = argumentAt(more, 1, 0, 1 << 30, 0);
    const std::vector<Declaring> all = heads();
    const int addresses = all.back().address + 1;
    const auto head = [&all](int index) {
        return "POST /app/UserService/getEmail/UK HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: "
            + std::to_string(all.at(static_cast<std::size_t>(index)).declared)
            + "\r\nContent-Type: application/x-amf\r\n\r\n";
    };
    Times newcomers;
    std::thread prober = timeNewcomers(port, end, newcomers);
    {
        const auto from = [&all, addresses](int index) {
            return fillingAddress(all.at(static_cast<std::size_t>(index)).address, addresses);
        };
        Trickle crowd(port, static_cast<int>(all.size()), 0, from, head);
        crowd.runUntil(end);
        prober.join();
        crowd.print("Heads");
    }
    newcomers.print("Calls from another address while they were held");
    if (pid > 0)
        std::printf("Resident: %.1f MiB at the end; the process's most %.1f MiB\n", residentMiB(pid, "VmRSS"),
                    residentMiB(pid, "VmHWM"));
}

} // namespace brivio::siege
