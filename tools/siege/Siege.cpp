#include "Siege.h"

#include "platform/amf/Codec.h"
#include "platform/amf/Record.h"
#include "server/Records.h"
#include "server/support/Caller.h"

namespace brivio::siege {

sockaddr_in hostileAddress(int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | (1U << 8) | static_cast<unsigned>(1 + index % hostileAddresses));
    return address;
}

sockaddr_in fillingAddress(int index, int addresses)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | static_cast<unsigned>(2 + index % addresses));
    return address;
}

sockaddr_in serverAddress(int port)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

sockaddr_in freshAddress(unsigned third, int index)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
    address.sin_addr.s_addr = htonl((127U << 24) | (third << 16) | (1U << 8) | static_cast<unsigned>(1 + index));
    return address;
}

Outcome call(Client& client, const char* method, const amf::Array& arguments)
{
    const auto body = client.post(std::string("/app/") + method + "/UK", amf::encode(arguments));
    if (!body)
        return {.code = -1};
    amf::Value value = server::test::decodeAnswer({200, {}, QByteArray::fromStdString(*body)});
    if (const auto refused = value.record<BackendError>())
        return {value, refused->code};
    return {value};
}

void timeNewcomer(int port, Times& times)
{
    Client client(port, std::nullopt);
    const auto start = Clock::now();
    times.add(start, call(client, "AppService/getAppUpdate", {nullptr, false}).code == 0);
    amf::sweep();
}

std::thread timeNewcomers(int port, Clock::time_point end, Times& times)
{
    return std::thread([port, end, &times] {
        const auto first = Clock::now() + std::chrono::seconds(2);
        const auto step = (end - first) / 20;
        for (int index = 0; index < 20; ++index) {
            std::this_thread::sleep_until(first + index * step);
            timeNewcomer(port, times);
        }
    });
}

void signUp(int port, const QString& name, const QString& password)
{
    Client client(port, std::nullopt);
    if (call(client, "UserService/subscribe", {name, password, "", true, 40018, nullptr}).code != 0)
        std::printf("Could not sign %s up; perhaps they already are.\n", name.toUtf8().constData());
}

double residentMiB(int pid, std::string_view field)
{
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return 0;
    std::array<char, 256> line{};
    double kib = 0;
    while (std::fgets(line.data(), line.size(), status)) {
        if (std::string_view(line.data()).starts_with(field))
            kib = std::atof(line.data() + field.size() + 1);
    }
    std::fclose(status);
    return kib / 1024;
}

int argumentAt(const Arguments& arguments, std::size_t index, int least, int most, int otherwise)
{
    return arguments.size() > index ? std::clamp(std::stoi(arguments[index]), least, most) : otherwise;
}

} // namespace brivio::siege
