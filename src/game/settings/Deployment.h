#pragma once

#include "platform/runtime/Device.h"

#include <optional>

#include <QHash>

namespace brivio {

/// The deployment settings. This is the only place that reads the environment.
struct Deployment {
    /// BRIVIO_SERVER: the backend as host[:port], optionally after "https://". Empty for the preset's own server.
    QString server;
    /// BRIVIO_DATA_DIR: this device's storage.
    QString dataFolder;
    /// BRIVIO_DEVICE: what the runtime reports.
    runtime::DeviceKind device = runtime::DeviceKind::Desktop;
    /// BRIVIO_SCREEN: the screen in device pixels, when it is not to follow the monitor.
    std::optional<QSize> screenSize;
    /// BRIVIO_ANALYTICS_TOKEN and BRIVIO_ANALYTICS_DEV_TOKEN: the production and the development analytics project.
    QString analyticsToken = "local-production";
    QString analyticsDevToken = "local-development";
    /// BRIVIO_APP_ID_IOS and BRIVIO_APP_ID_ANDROID: the game in the two stores.
    QString appIdIos = "0";
    QString appIdAndroid = "com.brivio.game";

    /// BRIVIO_GRAPH_URL, BRIVIO_ANALYTICS_URL, BRIVIO_OFFERWALL_URL and BRIVIO_FACEBOOK_PAGE_URL. Empty for the
    /// stand-in on the game's own server.
    QString graphUrl;
    QString analyticsUrl;
    QString offerWallUrl;
    QString facebookPageUrl;
    /// BRIVIO_FACEBOOK_APP_ID and BRIVIO_ATTRIBUTION_KEY.
    QString facebookAppId = "local";
    QString attributionKey = "local";
    /// BRIVIO_AD_UNITS and BRIVIO_OFFERWALL_KEYS, as NAME=VALUE between commas. See MopubAdUnit and SupersonicProject
    /// for the names.
    QHash<QString, QString> adUnitIds;
    QHash<QString, QString> offerWallKeys;
    /// BRIVIO_ROAMLY_KEY: the game's key with the nearby-players service. BRIVIO_TICKET_OBJECT_ID: the social
    /// network's object that ticket requests carry.
    QString roamlyKey = "local0nearby0players00";
    QString ticketObjectId = "local-ticket";
    /// BRIVIO_TEST_LOGIN, BRIVIO_TEST_PASSWORD and BRIVIO_TEST_OFFERWALL_KEY: the test screen's account and offer-wall
    /// project, a developer's own. None by default.
    QString testLogin;
    QString testPassword;
    QString testOfferWallKey;

    /// The backend to call: the server setting, or the local server.
    [[nodiscard]] QString backendServer() const;
    /// The token of the analytics project that the build's preset reports to; empty for none.
    [[nodiscard]] QString analyticsProjectToken() const;

    /// Throws runtime::Error, with one line that names the variable, for a bad value.
    [[nodiscard]] static Deployment fromEnvironment();
    /// Puts settings in force, and gives the runtime its storage and its device.
    static void apply(const Deployment& deployment, QSize defaultScreenSize);
    /// The settings in force: the defaults until the program's start assigns others.
    [[nodiscard]] static Deployment& current();
};

} // namespace brivio
