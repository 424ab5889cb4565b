/*
 * Mixes random numbers with two clock readings and prints the resulting 16 bytes as an upper-case
 * UUID.
 */
#include "game/utils/UUID.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"

#include <QDataStream>
#include <QIODevice>
#include <QUuid>

namespace brivio {

QString UUID::generate()
{
    const auto time = static_cast<quint32>(runtime::Clock::now().time_since_epoch().count());
    const auto noise = static_cast<quint32>(runtime::Random::engine()());
    const auto elapsed = static_cast<quint32>(runtime::Clock::elapsed().count());
    QByteArray bytes;
    // Two 4-byte integers and one 8-byte double make exactly the 16 bytes that fromRfc4122 needs.
    QDataStream(&bytes, QIODevice::WriteOnly) << (noise ^ time) << (elapsed ^ time) << runtime::Random::real() * time;
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces).toUpper();
}

} // namespace brivio
