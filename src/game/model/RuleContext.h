#pragma once

#include "game/model/Types.h"
#include "platform/amf/Value.h"

namespace brivio {

/// What the rules on the records need to know about the world around them.
class RuleContext {
public:
    virtual ~RuleContext() = default;

    /// Throws when the key is unknown: no rule has a default.
    [[nodiscard]] virtual amf::Value get(const QString& key) const = 0;
    [[nodiscard]] virtual Date now() const = 0;
    /// The player from whose side the rules are judged, or null.
    [[nodiscard]] virtual Ref<User> user() const = 0;

    // Only a context with someone to read the result needs these two.
    [[nodiscard]] virtual QString text(const QString& key, const QStringList& arguments) const;
    [[nodiscard]] virtual QString formatNumber(double number, int fractionDigits) const;

    [[nodiscard]] int getInt(const QString& key) const;
    [[nodiscard]] double getNumber(const QString& key) const;
    [[nodiscard]] QString getString(const QString& key) const;
    [[nodiscard]] bool getBoolean(const QString& key) const;
    [[nodiscard]] std::vector<int> getInts(const QString& key) const;
    [[nodiscard]] std::vector<double> getNumbers(const QString& key) const;
};

/// The running game's configuration, server clock and signed-in user: the default context of every rule.
/// The game defines it and this library never calls it, so the server has to pass a context of its own.
[[nodiscard]] const RuleContext& gameContext();

} // namespace brivio
