/*
 * Answers the rule code's questions about configuration, time, the signed-in user and localized
 * text by forwarding each to a static class. Nothing is stored here, so an answer is looked up at
 * the moment it is asked for.
 */
#include "game/backend/Backend.h"
#include "game/backend/Config.h"
#include "game/backend/ServerDate.h"
#include "game/localization/LocaleManager.h"
#include "game/localization/LocalizedStrings.h"

namespace brivio {

namespace {

class GameContext : public RuleContext {
public:
    amf::Value get(const QString& key) const override { return Config::get(key); }
    Date now() const override { return ServerDate::get(); }
    Ref<User> user() const override { return Backend::user; }

    QString text(const QString& key, const QStringList& arguments) const override
    {
        return LocalizedStrings::getFormatted(key, arguments);
    }

    QString formatNumber(double number, int fractionDigits) const override
    {
        return LocaleManager::getFormattedNumber(number, fractionDigits);
    }
};

} // namespace

const RuleContext& gameContext()
{
    // Built on the first call and then shared, so callers can keep the reference.
    static const GameContext context;
    return context;
}

} // namespace brivio
