#pragma once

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
    int avatarFace = 0;
    int avatarHair = 0;
    int avatarEyes = 0;
    int avatarMouth = 0;
    int avatarAccessory = 0;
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
    to.avatarFace = from.avatarFace;
    to.avatarHair = from.avatarHair;
    to.avatarEyes = from.avatarEyes;
    to.avatarMouth = from.avatarMouth;
    to.avatarAccessory = from.avatarAccessory;
    to.eloRating = from.eloRating;
    to.isPremium = from.isPremium;
}

} // namespace brivio
