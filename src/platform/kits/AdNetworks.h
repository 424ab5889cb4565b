#pragma once

#include "platform/kits/ExtensionContext.h"

namespace kits {

/// Stand-ins for the native sides of the two advert networks. They show cards of their own and contact nobody.
class AdNetworks {
public:
    /// When false, every load fails and the second network has nothing to serve.
    static inline bool hasAdverts = true;

    /// Of the type "mopub", "banner" or "interstitial".
    [[nodiscard]] static std::shared_ptr<ExtensionContext> createContext(const QString& type);
    /// It serves one interstitial a launch.
    [[nodiscard]] static std::shared_ptr<ExtensionContext> createSecondNetwork();
};

} // namespace kits
