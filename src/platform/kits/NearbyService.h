#pragma once

#include "platform/kits/ExtensionContext.h"
#include "platform/runtime/Http.h"

namespace kits {

/// A stand-in for the native side of the nearby-players service. The people nearby are the other players of the local
/// server; its overlay lists those whom the application has let through.
class NearbyService : public ExtensionContext {
public:
    /// Of that server's nearby service, ending with a slash.
    static inline QString address;

    NearbyService();

private:
    using Users = std::function<void(const amf::Array&)>;

    [[nodiscard]] runtime::HttpRequest listing(const QString& path) const;
    /// A failure is reported as the operation's.
    void ask(const QString& operation, const runtime::HttpRequest& request, Users onUsers);
    void fail(const QString& operation, const QString& status, const QString& message = {});
    void list(const QString& operation, const QString& path);
    void openOverlay();
    void showOverlay(const amf::Array& excludedIds);
    void postAcquaintance(const QString& friendId);
    void testAcquaintance(const QString& friendId);
    void openProfile(const QString& friendId);

    QString userId_;
    /// While the application is vetting them.
    std::optional<amf::Array> candidates_;
};

} // namespace kits
