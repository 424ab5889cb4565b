#include "game/start/AutoConnect.h"

#include "game/App.h"
#include "game/backend/Backend.h"
#include "game/cache/Cache.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/data/GameData.h"
#include "game/service/AppService.h"
#include "game/service/UserService.h"
#include "game/social/Social.h"
#include "platform/display/Animator.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AutoConnect"};

constexpr double socialLoginDelay = 0.5;

void storeCredentials(const LoginEvent& event)
{
    const Ref<Player>& player = GameData::player;
    logger.info("Storing the credentials of {0} (fbID : {1}, email : {2}, username : {3})", player, player->fbID,
                event.email, player->uniqueUsername);
    Cache::credentials.put(player);
    Cache::email.put(event.email);
}

void clearCredentials()
{
    Cache::credentials.clear();
    Cache::email.clear();
}

/// One automatic sign-in. Its steps end with its first failure, and when the player signs out.
class Attempt : public runtime::Owner {
public:
    void start(const Ref<Player>& player, Callback onSuccess, FailureCallback onFailure)
    {
        renewLifetime();
        onSuccess_ = std::move(onSuccess);
        onFailure_ = std::move(onFailure);
        hasSignedIn_ = false;
        // Read before the sign-in stores the record again.
        isRecordStale_ = Cache::credentials.isStale();
        App::addEventListener(AppEvent::LOGOUT, this, &Attempt::endLifetime);

        GameData::player = player;
        Backend::user = player;
        if (player->fbID || Social::hasFacebookSession())
            display::after(socialLoginDelay, this, &Attempt::openSocialSession);
        if (const OptionalText email = Cache::email.get())
            signIn(*email);
        else
            UserService::getEmail(bind(&Attempt::emailFetched), bind(&Attempt::fail));
    }

private:
    void emailFetched(const QString& email)
    {
        logger.info("Fetched the player's email : {0}", email);
        Cache::email.put(email);
        signIn(email);
    }

    void signIn(const QString& email)
    {
        hasSignedIn_ = true;
        GameData::login(GameData::player, email, false);
        if (!isRecordStale_)
            return onSuccess_();
        // The device could not store a later record of the player, such as the username picked since: the server's
        // decides where the game starts. Without it, the game goes on with the one it has.
        logger.warn("The cached credentials of {0} are older than the player's record; fetching it.", GameData::player);
        AppService::getMaintenanceUpdate(bind(&Attempt::playerFetched), bind(&Attempt::playerNotFetched));
    }

    void playerFetched(const Ref<AppUpdateResult>& update)
    {
        GameData::processAppUpdate(update);
        onSuccess_();
    }

    void playerNotFetched(const Ref<BackendError>& error)
    {
        logger.info("Going on with the cached record : {0}", error);
        onSuccess_();
    }

    void openSocialSession()
    {
        const auto opened = [] {
            logger.info("Facebook session opened.");
            TicketRequestManager::init();
        };
        Social::openFacebookSession(bind(opened), bind(&Attempt::socialLoginFailed));
    }

    void socialLoginFailed(const Ref<BackendError>& error)
    {
        logger.info("Autoconnect failed. Reason : {0}", error);
        clearCredentials();
        fail(error);
    }

    /// Nothing of the player may stay, or the next sign-in would be sent with their id and token in front.
    void fail(const Ref<BackendError>& error)
    {
        endLifetime();
        GameData::player = nullptr;
        Backend::user = nullptr;
        if (hasSignedIn_)
            App::dispatchEventWith(AppEvent::LOGOUT);
        onFailure_(error);
    }

    Callback onSuccess_;
    FailureCallback onFailure_;
    bool hasSignedIn_ = false;
    bool isRecordStale_ = false;
};

} // namespace

void AutoConnect::init()
{
    App::addEventListener(AppEvent::LOGIN, storeCredentials);
    App::addEventListener(AppEvent::LOGOUT, clearCredentials);
}

bool AutoConnect::hasCredentials()
{
    return Cache::credentials.get() != nullptr;
}

void AutoConnect::tryToConnect(Callback onSuccess, FailureCallback onFailure)
{
    static Attempt attempt;
    if (const Ref<Player> player = Cache::credentials.get())
        return attempt.start(player, std::move(onSuccess), std::move(onFailure));
    logger.info("There are no cached credentials.");
    Cache::credentials.clear();
    onFailure(nullptr);
}

} // namespace brivio
