/*
 * Shortens sizes and coin amounts by picking a unit from thresholds, and lays out a map as text.
 */
#include "game/utils/Printable.h"

namespace brivio {

namespace {

QString withOneDecimal(int amount, int unit, const char* suffix)
{
    // Adding half a unit rounds to the nearest tenth: 12345 by 1000 gives 123, shown as 12.3. The
    // 64-bit product keeps large amounts from overflowing. An amount of 99950 rounds up to 100.0K.
    const qint64 tenths = (qint64(amount) * 10 + unit / 2) / unit;
    return QString("%1.%2").arg(tenths / 10).arg(tenths % 10) + suffix;
}

} // namespace

QString getPrintableSize(qint64 bytes)
{
    constexpr int kilo = 1024;
    const double kilobytes = static_cast<double>(bytes) / kilo;
    if (bytes < kilo)
        return QString::number(bytes) + "o";
    return kilobytes < kilo ? QString::number(kilobytes, 'f', 2) + "Ko"
                            : QString::number(kilobytes / kilo, 'f', 2) + "Mo";
}

QString getPrintableCoins(int coins)
{
    constexpr int thousand = 1000;
    constexpr int million = thousand * thousand;
    constexpr int billion = thousand * million;
    // Negative amounts stop here too and are written in full.
    if (coins < 10 * thousand)
        return QString::number(coins);
    if (coins < 100 * thousand)
        return withOneDecimal(coins, thousand, "K");
    // Whole units are cut, not rounded: 999999 gives 999K, never 1000K.
    if (coins < million)
        return QString::number(coins / thousand) + "K";
    if (coins < 100 * million)
        return withOneDecimal(coins, million, "M");
    return coins < billion ? QString::number(coins / million) + "M" : withOneDecimal(coins, billion, "Md");
}

QString printDynamicObject(const amf::Value& object)
{
    if (object.type() != amf::Value::Type::Map)
        return object.toString();
    QString text = "\n{\n";
    for (const auto& [key, value] : object.asMap())
        text += "\t" + key + " : " + value.toString() + "\n";
    return text + "}";
}

} // namespace brivio
