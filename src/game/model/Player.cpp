/*
 * Checks usernames, picks the name to show, looks up test group values and converts a player to a
 * friend record. The two username helpers serve both the validity check and the message about what
 * is wrong, so the two cannot disagree.
 */
#include "game/model/Player.h"

#include "game/model/FriendData.h"

#include <QRegularExpression>

namespace brivio {

namespace {

bool hasUsernameLength(const QString& username)
{
    // Blanks at the ends do not count: a name of spaces alone has length 0 and is too short.
    const auto length = username.trimmed().size();
    return length >= Player::UNIQUE_USERNAME_MIN_LENGTH && length <= Player::UNIQUE_USERNAME_MAX_LENGTH;
}

bool hasAllowedCharacter(const QString& username)
{
    static const QRegularExpression allowed(QString("[%1]").arg(Player::UNIQUE_USERNAME_RESTRICT));
    return username.contains(allowed);
}

} // namespace

bool Player::isValidUniqueUsername(const QString& username)
{
    return hasUsernameLength(username) && hasAllowedCharacter(username);
}

QString Player::getInvalidUsernameMessage(const QString& username, const RuleContext& context)
{
    // Length is judged first, so a name that breaks both rules gets the length message. Call this
    // only for a name that isValidUniqueUsername refuses, because a valid one ends in the throw
    // below.
    if (!hasUsernameLength(username)) {
        return context.text("REGISTER_USERNAME_INVALID_LENGTH",
                            {QString::number(UNIQUE_USERNAME_MIN_LENGTH), QString::number(UNIQUE_USERNAME_MAX_LENGTH)});
    }
    if (!hasAllowedCharacter(username))
        return context.text("REGISTER_USERNAME_INVALID_CHARS", {});
    throw Error("This username is VALID !");
}

QString Player::name(const RuleContext& context) const
{
    return shownName(uniqueUsername, displayName, context);
}

bool Player::hasRatedVersion(const Version& version) const
{
    // A rating given to a later version counts for the earlier ones too.
    return lastRatedVersion && lastRatedVersion->versionNumber() >= version.versionNumber();
}

bool Player::hasDefaultAvatar() const
{
    return avatar.isDefault();
}

std::optional<amf::Value> Player::configOverride(const QString& key) const
{
    for (const auto& group : testGroups) {
        // configs and values run in parallel: the position of the key in one is the position of
        // its value in the other.
        if (group && group->active && group->configs.contains(key))
            return itemAt(group->values, group->configs.indexOf(key));
    }
    return std::nullopt;
}

void Player::setTicketBalance(const TicketBalance& balance)
{
    tickets = balance.tickets;
    ticketsRegenStartedAt = balance.regenStartedAt;
}

Ref<FriendData> Player::toFriendData() const
{
    auto data = make<FriendData>();
    data->playerId = id;
    data->fbId = fbID;
    copyFriendFields(*this, *data);
    return data;
}

QString Player::toString() const
{
    return runtime::format("<Player:{0}[{1}]>", uniqueUsername, id);
}

} // namespace brivio
