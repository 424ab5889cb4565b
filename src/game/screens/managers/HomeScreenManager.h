#pragma once

#include "game/screens/ScreenInputs.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// The home screen and the side screens that it opens. Every game flow starts here and ends in a new one of these.
class HomeScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "HomeScreenManager";

    HomeScreenManager();

    /// The tab that the rankings screen shows, for as long as this flow lasts.
    int rankingsTab = 0;

    void onSettingsBtn();
    void onCustomizeAvatarBtn();
    void onLegalsBtn();
    void onFriendListModify();
    void onProfile(const Ref<Player>& player);
    void onChat(const Ref<Player>& player);
    void onAchievement();
    void onRankingBtn();
    void displayFacebookFriendScreen();
    void goThemePicker(const HeadsUpThemePickerInputs& opponent = {});
    void onStakeSelect(const StakeSelectInputs& inputs);

    // Without the tickets for a game, these two open the tickets window first.
    void onFindOpponent();
    void onChallengeThemePicker();

    void goPlayHeadsUpGame(const Ref<HeadsUpGame>& game);
    void goPlayHeadsUpWithFBFriend(const QString& fbId);
    void goPlayChallenge(const Ref<ChallengeGame>& challenge);
    void onExpiredChallengeBtn(const Ref<ChallengeGame>& challenge) { goPlayChallenge(challenge); }

    /// Signs out, once the player has a way to sign in again.
    void onDisconnect();
    void onAskForTicketBtn();
    void onSendTicketBtn();

private:
    void pushWithTickets(const Game& game, const char* mode, const char* id, const QString& logLine);
};

} // namespace brivio
