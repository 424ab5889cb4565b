/*
 * Passes an address to a replaceable handler, by default Qt's desktop services, only when it
 * parses and its scheme is in a fixed list; otherwise it logs a warning and returns false.
 */
#include "platform/runtime/UrlOpener.h"

#include "platform/runtime/Logger.h"

#include <QDesktopServices>

namespace runtime {

namespace {

const Logger logger{"UrlOpener"};

std::function<bool(const QUrl&)> urlHandler = QDesktopServices::openUrl;

} // namespace

bool UrlOpener::open(const QString& url)
{
    static const QStringList schemes{"http", "https", "mailto", "market", "itms-apps", "whatsapp"};
    const QUrl parsed(url);
    // QUrl lowercases the scheme as it parses, so "HTTPS:" matches as well.
    if (parsed.isValid() && schemes.contains(parsed.scheme()))
        return urlHandler(parsed);
    logger.warn("Refusing to open an address with the scheme '{0}'", parsed.scheme());
    return false;
}

void UrlOpener::setHandler(std::function<bool(const QUrl&)> handler)
{
    urlHandler = std::move(handler);
}

} // namespace runtime
