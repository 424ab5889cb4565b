#pragma once

#include "game/controls/TogglePanel.h"
#include "game/controls/friends/FriendList.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/friends/NoteCard.h"
#include "platform/ui/TextInput.h"

namespace brivio {

/// The player's friends in the game, from the device's list: adding one by username, removing, defying, nudging
/// and playing.
class FriendsListScreen : public HeadedScreen {
public:
    FriendsListScreen();

private:
    void initialize() override;
    void arrange() override;
    void buildList();
    /// A line in place of the list while it has no friend.
    void showNoteWhileEmpty();
    [[nodiscard]] Ref<ListFriendData> rowFor(const Ref<FriendData>& data);

    void addFriend();
    [[nodiscard]] OptionalText findProblem(const QString& username) const;
    void friendAdded(const Ref<Player>& added);
    void deleteFriend(const Ref<ListFriendData>& row);
    static void defy(const Ref<ListFriendData>& row);

    Ptr<ui::TextInput> usernameInput_;
    Ptr<TogglePanel> addFriendPanel_;
    Ptr<FriendList> list_;
    EmptyListNote emptyNote_{"FRIENDS_LIST_EMPTY"};
};

} // namespace brivio
