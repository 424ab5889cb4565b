#pragma once

#include "game/model/ABTestGroup.h"
#include "game/model/AvatarLook.h"
#include "game/model/RuleContext.h"
#include "game/model/TicketsRegen.h"
#include "game/model/Version.h"

namespace brivio {

class FriendData;

class User : public Entity {
    AMF_RECORD

    QString sessionToken;
};

/// The signed-in player, or an opponent, a friend or a ranked player.
class Player : public User {
    AMF_RECORD

    static constexpr int UNIQUE_USERNAME_MIN_LENGTH = 1;
    static constexpr int UNIQUE_USERNAME_MAX_LENGTH = 16;
    /// Both the restriction of a text input and the inside of a character class.
    static constexpr auto UNIQUE_USERNAME_RESTRICT =
        "a-zA-Z0-9\\-_.@áÁàÀâÂåÅãÃäÄæÆçÇéÉèÈêÊëËíÍìÌîÎïÏñÑóÓòÒôÔøØõÕöÖßúÚùÙûÛüÜÿŸÐðÞþ";
    static constexpr auto NAME_UNKNOWN = "PLAYER_UNKNOWN";
    static constexpr auto TURNS_PLAYED_NON_PAYING_USER = "TURNS_PLAYED_NON_PAYING_USER";
    static constexpr auto TURNS_PLAYED_FOR_AVATAR = "TURNS_PLAYED_FOR_AVATAR";

    QString uniqueUsername;
    QString displayName;
    int avatarID = 0;
    AvatarLook avatar;
    OptionalText fbID;
    int coins = 0;
    bool isPremium = false;
    Ref<Version> lastRatedVersion;
    bool hasLikedFbPage = false;
    /// The stored count; see TicketBalance.
    int tickets = 0;
    OptionalDate ticketsRegenStartedAt;
    int eloRating = 0;
    int eloMaxRating = 0;
    bool canHaveFreeAvatar = false;
    OptionalDate freeAvatarUnlockDate;
    int freeAvatarToken = 0;
    RefList<ABTestGroup> testGroups;
    QStringList prePlayerTestsGroupsIDs;
    bool hasPassword = false;

    /// One allowed character is enough: the text inputs let no others in.
    [[nodiscard]] static bool isValidUniqueUsername(const QString& username);
    [[nodiscard]] static QString getInvalidUsernameMessage(const QString& username, const RuleContext& = gameContext());

    [[nodiscard]] QString name(const RuleContext& = gameContext()) const;
    [[nodiscard]] bool isFacebookPlayer() const { return fbID && !fbID->isEmpty(); }
    [[nodiscard]] bool hasRatedVersion(const Version& version) const;
    [[nodiscard]] bool hasDefaultAvatar() const;
    /// The value that the first active test group listing this configuration key gives it.
    [[nodiscard]] std::optional<amf::Value> configOverride(const QString& key) const;
    [[nodiscard]] TicketBalance ticketBalance() const { return {tickets, ticketsRegenStartedAt}; }
    void setTicketBalance(const TicketBalance& balance);
    [[nodiscard]] Ref<FriendData> toFriendData() const;
    [[nodiscard]] QString toString() const override;
};

/// A device that is registered for push notifications.
class PlayerDevice : public Entity {
    AMF_RECORD

    static constexpr int TYPE_IOS = 1;
    static constexpr int TYPE_ANDROID = 3;

    QString identifier;
    /// Travels as "type".
    int deviceType = 0;
};

} // namespace brivio
