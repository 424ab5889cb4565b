#pragma once

#include "game/model/RuleContext.h"

namespace brivio {

/// The server's configuration, as the signed-in player's test groups override it. There are no defaults: reading a
/// key that the server has not sent throws.
class Config {
public:
    static void set(amf::Map configVars);

    [[nodiscard]] static amf::Value get(const QString& key);
    [[nodiscard]] static int getInt(const QString& key) { return gameContext().getInt(key); }
    [[nodiscard]] static double getNumber(const QString& key) { return gameContext().getNumber(key); }
    [[nodiscard]] static QString getString(const QString& key) { return gameContext().getString(key); }
    [[nodiscard]] static bool getBoolean(const QString& key) { return gameContext().getBoolean(key); }
    [[nodiscard]] static std::vector<int> getInts(const QString& key) { return gameContext().getInts(key); }
    [[nodiscard]] static std::vector<double> getNumbers(const QString& key) { return gameContext().getNumbers(key); }
};

} // namespace brivio
