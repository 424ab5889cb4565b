/*
 * Turns environment variables into a Deployment and puts it in force. The small readers each check
 * one kind of value and throw on a bad one, so fromEnvironment yields either a complete set of
 * settings or none. Apply then stores that set in the single shared instance and configures
 * storage and device from it. The remaining methods choose a value from the settings, with a
 * fallback when there is none.
 */
#include "game/settings/Deployment.h"

#include "game/AppParams.h"
#include "game/backend/Backend.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"

#include <QRegularExpression>
#include <QStandardPaths>

namespace brivio {

namespace {

// Reads the variable again to quote its value, so do not use it for secrets.
[[noreturn]] void reject(const char* variable, const char* expected)
{
    throw runtime::Error(
        runtime::format("{0} must be {1}, not '{2}'", variable, expected, qEnvironmentVariable(variable)));
}

QString text(const char* variable, const QString& otherwise = {})
{
    // A variable that is set but empty counts as unset and yields the fallback.
    return qEnvironmentVariableIsEmpty(variable) ? otherwise : qEnvironmentVariable(variable);
}

QString readServer(const char* variable)
{
    static const QRegularExpression form(R"(^(https://)?([\w.-]+|\[[0-9a-fA-F:]+\])(:(?<port>[0-9]{1,5}))?$)");
    const auto match = form.match(text(variable));
    // Five digits still allow 70000, hence the numeric check. Without a port the capture is empty
    // and converts to 0, which passes.
    if (!text(variable).isEmpty() && (!match.hasMatch() || match.captured("port").toInt() > 65535))
        reject(variable, "host[:port], optionally after https://");
    return text(variable);
}

runtime::DeviceKind readDevice(const char* variable)
{
    static const QStringList kinds{"desktop", "android", "ios", "simulator"};
    // The position in the list is cast to DeviceKind below, so the order must follow the
    // enumerators' values; "android" gives 1.
    const qsizetype kind = kinds.indexOf(text(variable, "desktop"));
    if (kind < 0)
        reject(variable, "desktop, android, ios or simulator");
    return static_cast<runtime::DeviceKind>(kind);
}

std::optional<QSize> readScreenSize(const char* variable)
{
    if (text(variable).isEmpty())
        return std::nullopt;
    const QStringList sides = text(variable).split('x');
    // Bad input needs no check of its own: a wrong number of sides leaves QSize() with -1 for
    // both, and a side that is no number becomes 0, so both fall below 240. 800x600 passes;
    // 200x800 fails on its smaller side.
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (std::min(size.width(), size.height()) < 240 || std::max(size.width(), size.height()) > 4096)
        reject(variable, "WIDTHxHEIGHT, each from 240 to 4096");
    return size;
}

QString readWebAddress(const char* variable)
{
    // The whole group is optional, so an unset variable passes and stays empty.
    static const QRegularExpression form(R"(^(https?://\S+)?$)");
    if (!form.match(text(variable)).hasMatch())
        reject(variable, "an address that starts with http:// or https://");
    return text(variable);
}

/// The values are keys, so a bad one is not quoted.
QHash<QString, QString> readNamedValues(const char* variable)
{
    QHash<QString, QString> values;
    for (const QString& pair : text(variable).split(',', Qt::SkipEmptyParts)) {
        // Below 1 covers both a missing sign (-1) and a missing name (0).
        if (pair.indexOf('=') < 1)
            throw runtime::Error(runtime::format("{0} must be NAME=VALUE pairs between commas", variable));
        // Only the first sign separates, so A=b=c gives A the value b=c. A repeated name keeps its
        // last value.
        values.insert(pair.section('=', 0, 0).trimmed(), pair.section('=', 1).trimmed());
    }
    return values;
}

} // namespace

Deployment Deployment::fromEnvironment()
{
    // Supplies the member initialisers from the header as fallbacks, so they are written down
    // once.
    const Deployment defaults;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return {
        .server = readServer("BRIVIO_SERVER"),
        .dataFolder = text("BRIVIO_DATA_DIR", userData + "/brivio/device"),
        .device = readDevice("BRIVIO_DEVICE"),
        .screenSize = readScreenSize("BRIVIO_SCREEN"),
        .analyticsToken = text("BRIVIO_ANALYTICS_TOKEN", defaults.analyticsToken),
        .analyticsDevToken = text("BRIVIO_ANALYTICS_DEV_TOKEN", defaults.analyticsDevToken),
        .appIdIos = text("BRIVIO_APP_ID_IOS", defaults.appIdIos),
        .appIdAndroid = text("BRIVIO_APP_ID_ANDROID", defaults.appIdAndroid),
        .graphUrl = readWebAddress("BRIVIO_GRAPH_URL"),
        .analyticsUrl = readWebAddress("BRIVIO_ANALYTICS_URL"),
        .offerWallUrl = readWebAddress("BRIVIO_OFFERWALL_URL"),
        .facebookPageUrl = readWebAddress("BRIVIO_FACEBOOK_PAGE_URL"),
        .facebookAppId = text("BRIVIO_FACEBOOK_APP_ID", defaults.facebookAppId),
        .attributionKey = text("BRIVIO_ATTRIBUTION_KEY", defaults.attributionKey),
        .adUnitIds = readNamedValues("BRIVIO_AD_UNITS"),
        .offerWallKeys = readNamedValues("BRIVIO_OFFERWALL_KEYS"),
        .roamlyKey = text("BRIVIO_ROAMLY_KEY", defaults.roamlyKey),
        .ticketObjectId = text("BRIVIO_TICKET_OBJECT_ID", defaults.ticketObjectId),
        .testLogin = text("BRIVIO_TEST_LOGIN"),
        .testPassword = text("BRIVIO_TEST_PASSWORD"),
        .testOfferWallKey = text("BRIVIO_TEST_OFFERWALL_KEY"),
    };
}

void Deployment::apply(const Deployment& deployment, QSize defaultScreenSize)
{
    // Settings go in first, then the runtime parts that depend on them.
    current() = deployment;
    runtime::Storage::setFolder(deployment.dataFolder);
    runtime::Device::current() =
        runtime::Device::of(deployment.device, deployment.screenSize.value_or(defaultScreenSize));
    // Must follow the assignment above, which replaces the whole device and would overwrite the
    // id.
    runtime::Device::current().applicationId = deployment.appIdAndroid;
}

Deployment& Deployment::current()
{
    // Built on first use, so it is ready however early another part of the program asks.
    static Deployment deployment;
    return deployment;
}

QString Deployment::backendServer() const
{
    return server.isEmpty() ? Backend::SERVER_LOCAL : server;
}

QString Deployment::analyticsProjectToken() const
{
    // A preset without an analytics project leaves the switch and gets the empty token.
    switch (AppParams::PRESET.analyticsProject) {
    case AnalyticsProject::Development: return analyticsDevToken;
    case AnalyticsProject::Production: return analyticsToken;
    case AnalyticsProject::None: break;
    }
    return {};
}

} // namespace brivio
