#include "Modes.h"
#include "Trickle.h"

#include <thread>

namespace brivio::siege {

void fill(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 60));
    const int addresses = argumentAt(more, 1, 1, 200, 12);
    const int each = argumentAt(more, 2, 1, 10'000, 1000);
    Times newcomers;
    std::thread prober = timeNewcomers(port, end, newcomers);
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
