#include "game/model/AccountRules.h"
#include "game/model/StatCriteria.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Text.h"
#include "server/services/Checks.h"
#include "server/services/Services.h"
#include "server/store/Ledger.h"

#include <QRegularExpression>

namespace brivio::server {

namespace {

using TestGroups = std::optional<std::vector<QString>>;

constexpr std::size_t suggestionCount = 3;
constexpr int longestEmail = 254;
constexpr int oneTimePasswordBytes = 6;
/// A device is put in a few test groups before it signs in; they stay with the account.
constexpr std::size_t mostTestGroups = 32;

std::vector<QString> freeNamesLike(Call& call, const QString& username)
{
    std::vector<QString> names;
    for (int number = call.dice.between(2, 90); names.size() < suggestionCount; ++number) {
        const QString suffix = QString::number(number);
        const QString name = username.left(Player::UNIQUE_USERNAME_MAX_LENGTH - suffix.size()) + suffix;
        if (!accounts::findByUsername(call, name))
            names.push_back(name);
    }
    return names;
}

/// The device lets only the allowed characters be typed, and its own test asks for one of them only: every other
/// player sees the name, so here each character must be one of them.
bool isTypableUsername(const QString& username)
{
    static const QRegularExpression typable(
        QRegularExpression::anchoredPattern(QString("[%1]{%2,%3}")
                                                .arg(Player::UNIQUE_USERNAME_RESTRICT)
                                                .arg(Player::UNIQUE_USERNAME_MIN_LENGTH)
                                                .arg(Player::UNIQUE_USERNAME_MAX_LENGTH)));
    return typable.match(username).hasMatch();
}

QString availableUsername(Call& call, const QString& wanted)
{
    QString username = wanted.trimmed();
    require(isTypableUsername(username), BackendError::INVALID_USERNAME);
    // A name that reads as someone's address would stand in the way of their sign-in.
    const auto owner = accounts::findByUsername(call, username);
    if ((owner && owner->id != call.playerId) || (!owner && accounts::findByEmail(call, username)))
        throw Refusal(BackendError::USERNAME_EXISTS, amf::toValue(freeNamesLike(call, username)));
    return username;
}

/// An address that is another player's name would let them stand in the way of its owner's sign-in.
QString availableEmail(Call& call, const QString& wanted)
{
    QString email = wanted.trimmed();
    require(email.size() <= longestEmail && isValidEmail(email) && !accounts::findByEmail(call, email)
                && !accounts::findByUsername(call, email),
            BackendError::INVALID_EMAIL);
    return email;
}

QString hashOfValid(Call& call, const QString& password)
{
    require(PlayerPassword::isValidPassword(password), BackendError::INVALID_PASSWORD);
    return call.passwordHash(password);
}

Account newAccount(Call& call, const TestGroups& testGroups)
{
    const std::vector<QString> groups = testGroups.value_or(std::vector<QString>());
    requireIds(groups, mostTestGroups);
    Account account = accounts::create(call);
    account.testGroups = groups;
    return account;
}

Ref<LoginResult> signIn(Call& call, const Account& account)
{
    accounts::rememberPlace(call, account.id, call.peer);
    auto result = make<LoginResult>();
    result->player = account.ownRecord(accounts::openSession(call, account.id));
    result->email = account.email.value_or("");
    return result;
}

/// The user's name on the social network, once it has vouched for the token.
QString verifySocial(Call& call, const QString& socialId, const QString& token)
{
    require(call.options.socialCheck && !socialId.isEmpty() && socialId.size() <= longestId,
            BackendError::FB_INVALID_SESSION_TOKEN);
    return orRefuse(call.options.socialCheck(call, socialId, token), BackendError::FB_INVALID_SESSION_TOKEN);
}

/// Returns the achievements that this unlocks.
RefList<PlayerAchievement> countSocialSignIn(Call& call, const QString& playerId)
{
    Ledger ledger(call, playerId);
    ledger.tracker.updateCriteria(StatCriteria::LOGIN_WITH_FACEBOOK, 1);
    ledger.save();
    return ledger.tracker.unlocked;
}

void checkUsernameAvailability(Call& call, const QString& username)
{
    availableUsername(call, username);
}

/// One of the accounts that the caller's address may make for a while, taken before any hash, so that a refused
/// sign-up costs none. Within the process there is no address to count.
Quota::Use* signUpOfAddress(Call& call)
{
    if (call.peer.isEmpty())
        return nullptr;
    Quota::Use* const use = call.quotaUse(call.quotas.signUps, call.peer);
    require(use != nullptr, BackendError::TOO_MANY_SIGN_UPS);
    return use;
}

Ref<Player> subscribe(Call& call, const QString& username, const OptionalText& password, const OptionalText& email,
                      bool /*isInternational*/, int /*version*/, const TestGroups& testGroups)
{
    Account account = newAccount(call, testGroups);
    account.setUsername(availableUsername(call, username));
    if (email && !email->trimmed().isEmpty())
        account.email = availableEmail(call, *email);
    Quota::Use* const ofAddress = signUpOfAddress(call);
    if (password && !password->isEmpty())
        account.passwordHash = hashOfValid(call, *password);
    accounts::save(call, account);
    if (ofAddress)
        ofAddress->keep();
    return signIn(call, account)->player;
}

/// An address leads to its owner before any player whose name reads the same.
std::optional<Account> findToSignIn(Call& call, const QString& name)
{
    auto owner = accounts::findByEmail(call, name);
    return owner ? owner : accounts::findByUsername(call, name);
}

/// The caller's address, or the device by its earlier session, has signed in to the account before.
bool isKnownPlace(Call& call, const QString& id)
{
    return accounts::hasSignedInFrom(call, id, call.peer)
        || (call.staleId == id && accounts::hasSession(call, id, call.staleToken));
}

enum class Match { None, Password, OneTime };

/// What a mailed password looks like: only what has its shape may be one.
bool hasOneTimeShape(const QString& password)
{
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QString("[0-9a-f]{%1}").arg(2 * oneTimePasswordBytes)));
    return shape.match(password).hasMatch();
}

/// Checks as many hashes whatever the account's state, so that the time of the answer tells neither whether it
/// exists, nor whether it has a password or a mailed one waiting: one for the password, and one for a mailed password
/// when what was typed has its shape. A stand-in takes the place of a hash that is missing.
Match matchOf(Call& call, const std::optional<Account>& account, const QString& password)
{
    const OptionalText none;
    const auto orStandIn = [&](const OptionalText& hash) { return hash.value_or(call.signIns.standInHash()); };
    const bool mayBeOneTime = hasOneTimeShape(password);
    CallMemory::Checks checks{{password, orStandIn(account ? account->passwordHash : none)}};
    if (mayBeOneTime)
        checks.emplace_back(password, orStandIn(account ? account->oneTimePasswordHash : none));
    const std::vector<bool> matches = call.passwordsMatch(checks);
    if (mayBeOneTime && account && account->oneTimePasswordHash && matches[1])
        return Match::OneTime;
    return account && account->passwordHash && matches[0] ? Match::Password : Match::None;
}

Ref<LoginResult> login(Call& call, const QString& name, const QString& password)
{
    const auto found = findToSignIn(call, name);
    SignIns::Attempt& attempt = found ? call.signInAttempt(found->id, isKnownPlace(call, found->id))
                                      : call.signInAttempt("name " + name.trimmed().toLower(), false);
    const Match match = matchOf(call, found, password);
    if (found && match != Match::OneTime)
        require(found->passwordHash || !found->socialId, BackendError::FB_USER_LOGIN_WITHOUT_FACEBOOK);
    if (match == Match::None) {
        attempt.failed(call.now());
        throw Refusal(BackendError::WRONG_CREDENTIALS);
    }
    Account account = *found;
    if (match == Match::OneTime) {
        // With no password left, the game asks for a new one before the player signs out. Whoever knew the old one
        // is signed out.
        account.passwordHash = account.oneTimePasswordHash = std::nullopt;
        accounts::save(call, account);
        accounts::endOtherSessions(call, account.id, {});
    }
    attempt.succeeded();
    return signIn(call, account);
}

Ref<LoginResult> loginWithFB(Call& call, const QString& socialId, const QString& token, OptionalDate,
                             bool /*isInternational*/, int /*version*/, const TestGroups& testGroups)
{
    const QString name = verifySocial(call, socialId, token);
    const auto known = accounts::findBySocialId(call, socialId);
    Account account = known ? *known : newAccount(call, testGroups);
    if (!known)
        account.coins += call.getInt("USER_STARTING_COINS_FACEBOOK_BONUS");
    account.socialId = socialId;
    account.displayName = name;
    accounts::save(call, account);

    auto result = signIn(call, account);
    result->isNew = !known;
    result->playerAchievements = countSocialSignIn(call, account.id);
    return result;
}

Ref<LoginResult> adminReconnect(Call& call, const QString& playerId, const QString& password)
{
    const QString& secret = call.options.adminSecret;
    require(!secret.isEmpty() && secrets::areEqual(password, secret), BackendError::REQUEST_NOT_ALLOWED);
    const Account account = accounts::load(call, playerId);
    require(!account.houseSkill, BackendError::REQUEST_NOT_ALLOWED);
    return signIn(call, account);
}

void pickUpUsername(Call& call, const QString& username)
{
    Account account = accounts::load(call, call.playerId);
    account.setUsername(availableUsername(call, username));
    accounts::save(call, account);
}

QString getEmail(Call& call)
{
    return accounts::load(call, call.playerId).email.value_or("");
}

void setPassword(Call& call, const QString& password)
{
    Account account = accounts::load(call, call.playerId);
    account.passwordHash = hashOfValid(call, password);
    account.oneTimePasswordHash.reset();
    accounts::save(call, account);
    // The device that changed it stays signed in; the others must sign in again.
    accounts::endOtherSessions(call, account.id, call.sessionToken);
}

QString credentialsMail(const Call& call, const Account& account, const QString& password)
{
    const auto text = [&](const char* key) {
        const auto found = findFirst(call.edition().texts, hasId(key));
        return found ? found->content : QString(key);
    };
    return runtime::format("To: {0}\nSubject: {1}\nContent-Type: text/plain; charset=utf-8\n\n{2}\n", *account.email,
                           text("MAIL_CREDENTIALS_SUBJECT"),
                           runtime::format(text("MAIL_CREDENTIALS_BODY"), account.username.value_or(""), password));
}

/// Succeeds for an unknown address too, and takes as long, so as not to tell which ones are known: the new password
/// is hashed whether or not it is sent. An address that asks too often is told so, which says nothing of the account;
/// an account asked for too often silently gets no new mail, so that nobody can keep replacing its mailed password.
void emailCredentials(Call& call, const QString& email)
{
    Quota::Use* const ofAddress =
        call.peer.isEmpty() ? nullptr : call.quotaUse(call.quotas.mailsFromAddress, call.peer);
    require(call.peer.isEmpty() || ofAddress, BackendError::TOO_MANY_MAILS);
    const QString password = call.oneTimeSecret(oneTimePasswordBytes);
    const QString hash = call.passwordHash(password);
    if (ofAddress)
        ofAddress->keep();
    auto account = accounts::findByEmail(call, email);
    if (!account || call.options.outboxFolder.isEmpty())
        return;
    Quota::Use* const ofAccount = call.quotaUse(call.quotas.mailsToAccount, account->id);
    if (!ofAccount)
        return;
    account->oneTimePasswordHash = hash;
    accounts::save(call, *account);
    ofAccount->keep();
    const QString path = call.options.outboxFolder + '/' + account->id + ".eml";
    if (!runtime::Storage::write(path, credentialsMail(call, *account, password).toUtf8()))
        throw runtime::Error("Cannot write " + path);
}

void setCustomAvatar(Call& call, int hair, int face, int mouth, int eyes, int accessory)
{
    const Avatar avatar{hair, face, mouth, eyes, accessory};
    require(avatar.isValid(), BackendError::INVALID_REQUEST_PARAMETERS);
    Account account = accounts::load(call, call.playerId);
    if (!account.isPremium) {
        require(account.freeAvatarTokens > 0, BackendError::REQUEST_NOT_ALLOWED);
        --account.freeAvatarTokens;
    }
    account.setAvatar(avatar);
    accounts::save(call, account);
}

/// Push identifiers are a few hundred characters at most. A player keeps the devices that registered last,
/// and a device that registers again keeps its place.
constexpr qsizetype longestPushId = 512;
constexpr int devicesKept = 10;

void registerDevice(Call& call, const QString& pushId, int type)
{
    require(type == PlayerDevice::TYPE_IOS || type == PlayerDevice::TYPE_ANDROID,
            BackendError::INVALID_REQUEST_PARAMETERS);
    require(!pushId.isEmpty() && pushId.size() <= longestPushId, BackendError::INVALID_REQUEST_PARAMETERS);
    call.database.run("INSERT INTO devices (player_id, push_id, type, registered_at) VALUES (?, ?, ?, ?) "
                      "ON CONFLICT (player_id, push_id) DO NOTHING",
                      call.playerId, pushId, type, call.now());
    call.database.run("DELETE FROM devices WHERE player_id = ?1 AND push_id NOT IN (SELECT push_id FROM devices "
                      "WHERE player_id = ?1 ORDER BY registered_at DESC, push_id LIMIT ?2)",
                      call.playerId, devicesKept);
}

/// A device that never had a push identifier has nothing to remove, and learns which devices are left.
RefList<PlayerDevice> unregisterDevice(Call& call, const OptionalText& pushId)
{
    if (pushId)
        call.database.run("DELETE FROM devices WHERE player_id = ? AND push_id = ?", call.playerId, *pushId);
    RefList<PlayerDevice> devices;
    for (const auto& row :
         call.database.query("SELECT push_id, type FROM devices WHERE player_id = ?", {call.playerId})) {
        const auto& device = devices.emplace_back(make<PlayerDevice>());
        device->id = device->identifier = fromCell<QString>(row[0]);
        device->deviceType = fromCell<int>(row[1]);
    }
    return devices;
}

bool registerFacebookInfo(Call& call, const QString& socialId, const QString& token, OptionalDate)
{
    const QString name = verifySocial(call, socialId, token);
    if (const auto owner = accounts::findBySocialId(call, socialId)) {
        require(owner->id == call.playerId, BackendError::FB_USER_WITH_FBID_EXISTS);
        return false;
    }
    Account account = accounts::load(call, call.playerId);
    account.socialId = socialId;
    account.displayName = name;
    accounts::save(call, account);
    countSocialSignIn(call, call.playerId);
    return true;
}

} // namespace

Service userService()
{
    return {
        method<checkUsernameAvailability>("checkUsernameAvailability", Access::Anyone),
        method<subscribe>("subscribe", Access::Anyone),
        method<login>("login", Access::Anyone),
        method<loginWithFB>("loginWithFB", Access::Anyone),
        method<adminReconnect>("adminReconnect", Access::Anyone),
        method<pickUpUsername>("pickUpUsername", Access::SignedIn, Effect::Writes),
        method<getEmail>("getEmail"),
        method<setPassword>("setPassword"),
        method<emailCredentials>("emailCredentials", Access::Anyone),
        method<setCustomAvatar>("setCustomAvatar", Access::SignedIn, Effect::Writes),
        method<registerDevice>("registerDevice", Access::Report),
        method<unregisterDevice>("unregisterDevice"),
        method<registerFacebookInfo>("registerFacebookInfo"),
    };
}

} // namespace brivio::server
