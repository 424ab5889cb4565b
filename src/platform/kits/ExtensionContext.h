#pragma once

#include "platform/amf/Value.h"
#include "platform/runtime/EventDispatcher.h"

namespace kits {

/// The native side of an extension: named functions that return at once, and status events that come later.
class ExtensionContext : public runtime::EventDispatcher {
public:
    static constexpr auto AD_NETWORK = "com.brivio.extensions.mopub";
    static constexpr auto INTERSTITIAL_NETWORK = "com.brivio.extensions.ogury";
    static constexpr auto NEARBY_PLAYERS = "com.brivio.extensions.roamly";

    struct Status {
        QString code;
        QString level;
    };
    static constexpr runtime::EventType<Status> STATUS{"status"};

    using Factory = std::function<std::shared_ptr<ExtensionContext>(const QString& extensionId, const QString& type)>;

    /// Null where the extension has no native side: the stand-ins exist on Android and iOS only.
    [[nodiscard]] static std::shared_ptr<ExtensionContext> create(const QString& extensionId, const QString& type = {});
    /// Replaces the stand-ins.
    static void setFactory(Factory factory);

    /// Throws for a function that the context lacks.
    virtual amf::Value call(const QString& function, const amf::Array& arguments = {});
    /// The event arrives from the loop.
    void dispatchStatus(const QString& code, const QString& level = {});

protected:
    /// The function may take the arguments and may return a value.
    template<class F>
    void define(const QString& name, F function)
    {
        functions_[name] = [function]([[maybe_unused]] const amf::Array& arguments) -> amf::Value {
            const auto run = [&] {
                if constexpr (std::is_invocable_v<F>)
                    return function();
                else
                    return function(arguments);
            };
            if constexpr (std::is_void_v<decltype(run())>)
                return run(), amf::Value();
            else
                return run();
        };
    }

    /// Functions that mean nothing to a stand-in.
    void accept(const QStringList& names);

private:
    std::map<QString, std::function<amf::Value(const amf::Array&)>> functions_;
};

} // namespace kits
