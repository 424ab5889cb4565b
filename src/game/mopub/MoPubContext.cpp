/*
 * Wraps an extension context that may be absent. The typed readers all go through call(), which
 * yields an empty value without a context, so they need no null check of their own.
 */
#include "game/mopub/MoPubContext.h"

namespace brivio {

using kits::ExtensionContext;

MoPubContext::MoPubContext(const QString& type, runtime::Owner* owner, std::function<void(const Status&)> onStatus)
    : native_(ExtensionContext::create(ExtensionContext::AD_NETWORK, type))
{
    // Without a native side no listener is added, and the status callback never runs.
    if (native_)
        native_->addEventListener(ExtensionContext::STATUS, owner, std::move(onStatus));
}

amf::Value MoPubContext::call(const QString& function, const amf::Array& arguments) const
{
    return native_ ? native_->call(function, arguments) : amf::Value();
}

bool MoPubContext::flag(const QString& function) const
{
    return call(function) == amf::Value(true);
}

double MoPubContext::number(const QString& function) const
{
    const amf::Value result = call(function);
    return result.isNumber() ? result.asDouble() : 0;
}

OptionalText MoPubContext::text(const QString& function) const
{
    const amf::Value result = call(function);
    // Keeps an empty text distinct from no text.
    return result.type() == amf::Value::Type::Text ? OptionalText(result.asText()) : std::nullopt;
}

} // namespace brivio
