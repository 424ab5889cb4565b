#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "game/screens/HeadedScreen.h"
#include "platform/ui/TextInput.h"

namespace brivio {

class HomeScreenManager;

/// Where a heads-up starts when the player has nobody in mind: by username, a random opponent, a Facebook friend, a
/// Brivio friend or a player nearby. It also shares the player's username.
class FindOpponentScreen : public HeadedScreen {
public:
    static constexpr int USERNAME_MAX_CHARS = 40;

    FindOpponentScreen();

    // The random opponent, also found straight from the home screen. They need the home flow, and no screen.
    static void findQuickGameFromHome();
    static void findQuickGameFromOpponentScreen();
    static void findQuickGame();

private:
    void initialize() override;
    void arrange() override;
    [[nodiscard]] ui::ControlPtr makeUsernamePanel();
    void searchByUsername();
    void searchOnServer(const QString& name);
    void foundPlayer(const Ref<Player>& player, const QString& typed);
    void findOpponentWithFacebook();
    void findSingleOpponent();

    [[nodiscard]] static HomeScreenManager& manager();

    Ptr<ui::TextInput> usernameInput_;
    /// Art behind the column: a tray under the ways to play with people one knows, and the mascot in the room
    /// between them and the share button.
    ui::ControlPtr friendsTray_;
    ui::ControlPtr mascot_;
    ui::ObjectPtr firstFriendsButton_;
    ui::ObjectPtr lastFriendsButton_;
    ui::ObjectPtr shareButton_;
};

} // namespace brivio
