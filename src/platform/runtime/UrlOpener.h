#pragma once

#include <QUrl>

#include <functional>

namespace runtime {

/// Hands addresses to the system's browser, mail client, store or messaging application.
class UrlOpener {
public:
    /// False, and nothing is opened, unless the scheme is one of those.
    static bool open(const QString& url);
    /// Replaces the system as the receiver.
    static void setHandler(std::function<bool(const QUrl&)> handler);
};

} // namespace runtime
