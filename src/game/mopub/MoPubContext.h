#pragma once

#include "game/model/Types.h"
#include "platform/kits/ExtensionContext.h"

namespace brivio {

/// A context of the ad network's extension. A result of the wrong type reads as nothing, false or 0, and so does every
/// result where there is no native side.
class MoPubContext {
public:
    using Status = kits::ExtensionContext::Status;

    MoPubContext(const QString& type, runtime::Owner* owner, std::function<void(const Status&)> onStatus);

    [[nodiscard]] bool hasNativeSide() const { return native_ != nullptr; }
    amf::Value call(const QString& function, const amf::Array& arguments = {}) const;
    [[nodiscard]] bool flag(const QString& function) const;
    [[nodiscard]] double number(const QString& function) const;
    [[nodiscard]] OptionalText text(const QString& function) const;

private:
    std::shared_ptr<kits::ExtensionContext> native_;
};

} // namespace brivio
