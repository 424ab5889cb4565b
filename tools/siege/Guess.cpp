#include "Modes.h"
#include "Siege.h"

#include "game/model/BackendError.h"
#include "platform/amf/Record.h"

#include <mutex>
#include <thread>

namespace brivio::siege {

namespace {

/// Wrong passwords for a name that exists and for names that do not, each from an address of its own, so that
/// nothing makes them wait: the two should take as long.
void timeRefusals(int port)
{
    constexpr int tries = 5;
    Times known;
    Times unknown;
    for (int index = 0; index < tries; ++index) {
        Client knownClient(port, freshAddress(2, index));
        auto start = Clock::now();
        known.add(start, call(knownClient, "UserService/login", {"bystander", "wrong"}).code > 0);
        Client unknownClient(port, freshAddress(3, index));
        start = Clock::now();
        unknown.add(start,
                    call(unknownClient, "UserService/login", {"nobody" + QString::number(index), "wrong"}).code > 0);
        amf::sweep();
    }
    known.print("Wrong passwords, known name");
    unknown.print("Wrong passwords, unknown name");
}

} // namespace

void guess(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 60));
    const int guessingLoops = argumentAt(more, 1, 0, 1000, 128);
    signUp(port, "victim", "the right one");
    signUp(port, "bystander", "mine alone");
    timeRefusals(port);
    std::mutex mutex;
    std::map<int, int> outcomes;
    int longestWait = 0;
    Times guesses;
    std::vector<std::thread> loops;
    for (int index = 0; index < guessingLoops; ++index) {
        loops.emplace_back([&, index] {
            Client client(port, hostileAddress(index));
            for (int count = 0; Clock::now() < end && count < 100'000; ++count) {
                const auto start = Clock::now();
                const Outcome outcome =
                    call(client, "UserService/login", {"victim", "guess " + QString::number(index * 100'000 + count)});
                const std::scoped_lock lock(mutex);
                guesses.add(start, outcome.code > 0);
                ++outcomes[outcome.code];
                if (outcome.code == BackendError::REQUEST_NOT_ALLOWED)
                    longestWait = std::max(longestWait, outcome.value.record<BackendError>()->errorData.asInt());
                amf::sweep();
            }
        });
    }
    Times signIns;
    // The owner of the account guessed at, from the address that they signed up from.
    Times owners;
    {
        Client client(port, std::nullopt);
        for (auto next = Clock::now(); next < end; next += std::chrono::milliseconds(500)) {
            std::this_thread::sleep_until(next);
            auto start = Clock::now();
            signIns.add(start, call(client, "UserService/login", {"bystander", "mine alone"}).code == 0);
            start = Clock::now();
            owners.add(start, call(client, "UserService/login", {"victim", "the right one"}).code == 0);
            amf::sweep();
        }
    }
    for (std::thread& loop : loops)
        loop.join();
    guesses.print("Guesses answered");
    for (const auto& [code, count] : outcomes)
        std::printf("  answered with code %d: %d\n", code, count);
    std::printf("  the longest wait asked: %d s\n", longestWait);
    signIns.print("The other player's sign-ins");
    owners.print("The owner's sign-ins");
}

} // namespace brivio::siege
