/*
 * Converts a friend record into a player or into a row of a friends list. copyFriendFields takes
 * over the fields with equal names, while the ids are copied by hand because a player names them
 * differently.
 */
#include "game/model/FriendData.h"

#include "game/model/Player.h"

namespace brivio {

QString shownName(const QString& uniqueUsername, const QString& displayName, const RuleContext& context)
{
    if (!uniqueUsername.isEmpty())
        return uniqueUsername;
    return displayName.isEmpty() ? context.text(Player::NAME_UNKNOWN, {}) : displayName;
}

QString FriendData::name(const RuleContext& context) const
{
    return shownName(uniqueUsername, displayName, context);
}

Ref<Player> FriendData::toPlayer() const
{
    auto player = make<Player>();
    player->id = playerId;
    player->fbID = fbId;
    copyFriendFields(*this, *player);
    return player;
}

Ref<ListFriendData> ListFriendData::toListFriendData(const Ref<FriendData>& data, const QString& state)
{
    if (!data)
        throw Error("The given friend data is null!");
    // The callbacks stay empty here. Calling an empty std::function throws, so set or test them
    // first.
    auto row = make<ListFriendData>();
    row->playerId = data->playerId;
    row->fbId = data->fbId;
    row->state = state;
    copyFriendFields(*data, *row);
    return row;
}

int ListFriendData::getItemIndexFromCollection(const RefList<ListFriendData>& rows, const FriendData& row)
{
    return indexWhere(rows, [&](const auto& other) { return other->playerId == row.playerId; });
}

} // namespace brivio
