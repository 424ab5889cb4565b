#include "Modes.h"
#include "Siege.h"

namespace brivio::siege {

void strangers(int port, const Arguments& more)
{
    const auto end = Clock::now() + std::chrono::seconds(argumentAt(more, 0, 1, 600, 20));
    const int addresses = argumentAt(more, 1, 1, 250, 128);
    const int loops = argumentAt(more, 2, 1, 10, 2);
    floodBeside(port,
                {end, addresses, loops, "UserService/login", [](int loop, int count) {
                     return amf::Array{"stranger" + QString::number(loop) + '.' + QString::number(count), "wrong"};
                 }});
}

} // namespace brivio::siege
