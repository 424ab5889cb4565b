/*
 * Creates contexts through a replaceable factory and routes each call by name to a function that
 * was registered with define(). Answers that come later travel the other way, as posted status
 * events.
 */
#include "platform/kits/ExtensionContext.h"

#include "platform/kits/AdNetworks.h"
#include "platform/kits/NearbyService.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Timer.h"

namespace kits {

namespace {

std::shared_ptr<ExtensionContext> createStandIn(const QString& extensionId, const QString& type)
{
    // Checked before the identifier, so on other devices every extension gives null, as an unknown
    // identifier does.
    if (!runtime::Device::current().isPhoneOrTablet())
        return nullptr;
    if (extensionId == ExtensionContext::AD_NETWORK)
        return AdNetworks::createContext(type);
    if (extensionId == ExtensionContext::INTERSTITIAL_NETWORK)
        return AdNetworks::createSecondNetwork();
    if (extensionId == ExtensionContext::NEARBY_PLAYERS)
        return std::make_shared<NearbyService>();
    return nullptr;
}

ExtensionContext::Factory contextFactory = createStandIn;

} // namespace

std::shared_ptr<ExtensionContext> ExtensionContext::create(const QString& extensionId, const QString& type)
{
    return contextFactory(extensionId, type);
}

void ExtensionContext::setFactory(Factory factory)
{
    contextFactory = std::move(factory);
}

amf::Value ExtensionContext::call(const QString& function, const amf::Array& arguments)
{
    const auto found = functions_.find(function);
    if (found == functions_.end())
        throw runtime::Error("The extension has no function " + function);
    return found->second(arguments);
}

void ExtensionContext::dispatchStatus(const QString& code, const QString& level)
{
    // The strings are captured by copy, because the caller's references may be gone when the
    // posted function runs.
    runtime::post(this, [=, this] { dispatchEventWith(STATUS, {code, level}); });
}

void ExtensionContext::accept(const QStringList& names)
{
    // An empty function makes call() return an empty value for these names instead of throwing.
    for (const QString& name : names)
        define(name, [] {});
}

} // namespace kits
