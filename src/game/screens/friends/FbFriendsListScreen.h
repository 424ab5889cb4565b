#pragma once

#include "game/controls/friends/FriendList.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/friends/NoteCard.h"

namespace brivio {

/// The player's social-network friends who play: inviting more, defying, nudging and playing. The device's list
/// shows at once, and at most once a day a refreshed one is merged into it.
class FbFriendsListScreen : public HeadedScreen {
public:
    FbFriendsListScreen();

private:
    void initialize() override;
    /// A full rebuild until the list has data, a merge afterwards.
    void buildList();
    void merge(const RefList<ListFriendData>& rows);
    void arrange() override;
    static void defy(const Ref<ListFriendData>& row);

    Ptr<FriendList> list_;
    EmptyListNote emptyNote_{"FIND_FB_FRIENDS_EMPTY"};
};

} // namespace brivio
