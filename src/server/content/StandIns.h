#pragma once

#include <QDir>
#include <vector>

namespace brivio::server {

struct SocialAccount {
    QString id;
    QString firstName;
    QString lastName;
    QString gender;
    /// Month/day/year.
    QString birthday;
    QString email;
    /// SVG.
    QByteArray portrait;

    [[nodiscard]] QString name() const { return firstName + ' ' + lastName; }
};

struct Offer {
    QString id;
    int segment = 0;
    int coins = 0;
    int tickets = 0;
    QString englishTitle;
    QString frenchTitle;
    /// SVG.
    QByteArray icon;
};

/// The made-up people and offers of the stand-in web services.
struct StandIns {
    explicit StandIns(const QDir& folder);

    std::vector<SocialAccount> socialAccounts;
    std::vector<Offer> offers;
};

} // namespace brivio::server
