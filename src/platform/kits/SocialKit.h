#pragma once

#include "platform/amf/Value.h"
#include "platform/runtime/Http.h"
#include "platform/vector/Markup.h"

#include <QImage>
#include <deque>

namespace kits {

/// A stand-in for a phone's social-network kit. It signs in to the social service of the local server by picking one of
/// its accounts, and its request dialog posts there. What the composers send is written to outboxFolder().
class SocialKit : public runtime::Owner {
public:
    static constexpr int ERROR_APP_TURNED_OFF = 2;
    static constexpr int ERROR_SERVICE_UNREACHABLE = 5;
    static constexpr int ERROR_LOGIN_REFUSED = 9001;

    enum class Status { Finished, Cancelled, Failed, SavedAsDraft };

    struct Outcome {
        Status status = Status::Finished;
        int errorCode = 0;
        QString errorMessage;
        /// The failure is the user's own refusal.
        bool isUserCancelled = false;
        /// A sign-in gives "access_token" and "expires_at", the request dialog its recipients as "to[0]", "to[1]"...
        std::map<QString, QString> data;
    };
    /// Runs once, and never inside the call that was given it.
    using Done = std::function<void(const Outcome&)>;

    struct Request {
        QString message;
        QString title;
        QString data;
        QStringList to;
        QStringList excludeIds;
        /// Recipients who have been sent a request before get the next ones without a dialog.
        bool frictionless = false;
        QString actionType;
        QString objectId;
    };

    struct Feed {
        QString name;
        QString caption;
        QString description;
        QString link;
        QString picture;
        std::map<QString, QString> extraParams;
    };

    /// What this device offers. Only iOS has the system's own services.
    struct Features {
        bool kit = true;
        bool facebook = true;
        bool tweetSheet = true;
        bool shareSheet = true;
        bool systemFacebook = false;
        bool systemTwitter = false;
    };

    [[nodiscard]] static SocialKit& instance();
    [[nodiscard]] static QString outboxFolder();

    Features features;
    std::function<void(const QString&)> logCallback;

    /// `graphUrl` ends with a slash. The last launch's session is taken up again.
    void initFacebook(const QString& appId, const QString& graphUrl);
    [[nodiscard]] bool isAuthenticated() const { return !accessToken_.isEmpty(); }
    [[nodiscard]] const QString& accessToken() const { return accessToken_; }
    /// Milliseconds since 1970; 0 for a token that does not expire.
    [[nodiscard]] double accessExpiry() const { return accessExpiry_; }

    /// Permissions are names between commas. Sign-ins that overlap share one dialog and its outcome.
    void login(const QString& permissions, Done onOutcome);
    void requestPublishPermissions(const QString& permissions, Done done);
    void logout(Done done);

    void showRequestDialog(const Request& request, Done done);
    void showFeedDialog(const Feed& feed, Done done);
    void postPhoto(const QString& message, const QImage& photo, Done done);
    // An image may be null.
    void showSystemComposer(const QString& text, const QImage& image, const QString& link, Done done);
    void showTweetSheet(const QString& message, const QImage& image, Done done);
    void showShareSheet(const QString& subject, const vec::Text& message, const QImage& image, Done done);
    void showMailComposer(const QString& subject, const QString& to, const vec::Text& body, Done done);

    /// The next operation other than logout ends so, without a dialog and without asking the service.
    void script(Outcome outcome) { scripted_.push_back(std::move(outcome)); }
    void setSession(const QString& accessToken, double expiry);

private:
    struct Draft;
    using Answer = std::function<void(const amf::Value&)>;

    SocialKit();

    bool playScript(const Done& done);
    void report(const Done& done, const Outcome& outcome);
    /// A failure goes to `done`.
    void ask(bool posts, const QString& path, runtime::HttpVariables variables, const Done& done, Answer onAnswer);
    [[nodiscard]] QString pictureUrl(const amf::Value& account) const;
    void pickAccount(const amf::Array& accounts, const QString& permissions, const Done& done);
    void pickRecipients(const amf::Array& accounts, const Request& request, const Done& done);
    void confirmRequest(const Request& request, const Done& done);
    void sendRequest(const Request& request, const Done& done);
    void compose(const Draft& draft, const Done& done);
    [[nodiscard]] Outcome deliver(const Draft& draft) const;

    QString appId_;
    QString graphUrl_;
    QString accessToken_;
    double accessExpiry_ = 0;
    QStringList frictionlessRecipients_;
    std::vector<Done> waitingForLogin_;
    std::deque<Outcome> scripted_;
};

} // namespace kits
