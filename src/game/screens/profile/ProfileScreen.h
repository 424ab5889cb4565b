#pragma once

#include "game/controls/home/HomeGroupedList.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/PlayerProfileResult.h"
#include "game/model/Theme.h"
#include "game/screens/HeadedScreen.h"
#include "game/screens/ScreenInputs.h"

namespace brivio {

class HomeScreenManager;

/// One player: rating, friends rank, avatar, medals and statistics, and towards another player the ways to befriend,
/// play and pick up their challenges. A complete profile from earlier shows at once; each opening asks for a new one.
class ProfileScreen : public HeadedScreen, public ProfileInputs {
public:
    ProfileScreen();

private:
    void initialize() override;
    void playerProfileLoaded(const Ref<PlayerProfileResult>& profile);
    void displayScreenContent();
    void addActions();
    void showLoadingIndicator();

    void triggerChatScreen();
    void openRoamlyProfile();
    void addAsFriend();
    void onAddedAsFriend();
    void playHeadsUpHandler();
    void playHeadsUp();
    [[nodiscard]] HomeRowDescriptor getChallengeDescriptor(const Ref<ChallengeGame>& challenge);
    [[nodiscard]] std::function<void()> getPlayChallengeHandler(const Ref<ChallengeGame>& challenge);
    void pickUp(const Ref<ChallengeGame>& challenge);
    /// Whether or not the screen is still there.
    static void challengePickedUp(const Ref<ChallengeGame>& pickedUp);

    bool isOwnProfile_ = false;
    Ref<PlayerProfileResult> profile_;
    RefList<Category> categories_;
    Ref<HeadsUpGame> headsUp_;
    Ptr<ui::Button> addFriendBtn_;
    Ptr<ui::Button> playBtn_;
};

} // namespace brivio
