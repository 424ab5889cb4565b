#include "Siege.h"

#include "platform/amf/Record.h"

#include <mutex>
#include <thread>

namespace brivio::siege {

namespace {

/// The owner signs up from 127.0.0.1, the address they then sign in from.
constexpr auto ownerName = "homeowner";
constexpr auto ownerPassword = "at home";
constexpr int plainCalls = 10;
constexpr int ownerSignIns = 5;

/// Spreads so many calls over the time left, the first a second in, once the flood has begun.
void timeEvenly(Clock::time_point end, int count, const std::function<void()>& once)
{
    const auto first = Clock::now() + std::chrono::seconds(1);
    const auto step = (end - first) / count;
    for (int index = 0; index < count; ++index) {
        std::this_thread::sleep_until(first + index * step);
        once();
        amf::sweep();
    }
}

} // namespace

void floodBeside(int port, const Flood& flood)
{
    signUp(port, ownerName, ownerPassword);
    std::mutex mutex;
    std::map<int, int> outcomes;
    Times flooding;
    std::vector<std::jthread> loops;
    for (int index = 0; index < flood.addresses * flood.loopsPerAddress; ++index) {
        loops.emplace_back([&, index] {
            Client client(port, freshAddress(40 + index % flood.loopsPerAddress, index / flood.loopsPerAddress));
            for (int count = 0; Clock::now() < flood.end; ++count) {
                const auto start = Clock::now();
                const Outcome outcome = call(client, flood.method, flood.arguments(index, count));
                const std::scoped_lock lock(mutex);
                flooding.add(start, outcome.code >= 0);
                ++outcomes[outcome.code];
                amf::sweep();
            }
        });
    }
    Times plain;
    std::jthread prober([&] {
        Client client(port, freshAddress(39, 0));
        timeEvenly(flood.end, plainCalls, [&] {
            const auto start = Clock::now();
            plain.add(start, call(client, "UserService/checkUsernameAvailability", {"freename"}).code >= 0);
        });
    });
    Times owners;
    {
        Client client(port, std::nullopt);
        timeEvenly(flood.end, ownerSignIns, [&] {
            const auto start = Clock::now();
            owners.add(start, call(client, "UserService/login", {ownerName, ownerPassword}).code == 0);
        });
    }
    prober.join();
    loops.clear();
    flooding.print(flood.method);
    for (const auto& [code, count] : outcomes)
        std::printf("  answered with code %d: %d\n", code, count);
    plain.print("Calls without a password from another address");
    owners.print("The owner's sign-ins from home");
}

} // namespace brivio::siege
