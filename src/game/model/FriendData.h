#pragma once

#include "game/model/AvatarLook.h"
#include "game/model/RuleContext.h"
#include "platform/amf/Record.h"

namespace brivio {

/// A friend as the backend sends it.
class FriendData : public amf::Record {
    AMF_RECORD

    QString playerId;
    OptionalText fbId;
    QString displayName;
    QString uniqueUsername;
    int avatarID = 0;
    AvatarLook avatar;
    int eloRating = 0;
    bool isPremium = false;

    [[nodiscard]] QString name(const RuleContext& = gameContext()) const;
    [[nodiscard]] Ref<Player> toPlayer() const;
};

/// A row of a friends list. It is never sent or stored.
class ListFriendData : public FriendData {
public:
    using Action = std::function<void(const Ref<ListFriendData>& row)>;

    [[nodiscard]] static Ref<ListFriendData> toListFriendData(const Ref<FriendData>& data, const QString& state = {});
    /// The index of the row of the same player, or -1.
    [[nodiscard]] static int getItemIndexFromCollection(const RefList<ListFriendData>& rows, const FriendData& row);

    QString state;
    Action defyCallback;
    std::function<void(const Ref<ListFriendData>& row, const std::function<void()>& updateState)> nudgeCallback;
    Action playCallback;
    Action deleteCallback;
};

/// The username, else the display name, else the text for an unknown player.
[[nodiscard]] QString shownName(const QString& uniqueUsername, const QString& displayName, const RuleContext& context);

/// Copies the fields that a player and a friend have under the same names.
void copyFriendFields(const auto& from, auto& to)
{
    to.displayName = from.displayName;
    to.uniqueUsername = from.uniqueUsername;
    to.avatarID = from.avatarID;
    to.avatar = from.avatar;
    to.eloRating = from.eloRating;
    to.isPremium = from.isPremium;
}

} // namespace brivio
