/*
 * Turns the home screen's buttons into navigation: side screens are pushed onto this flow, while
 * playing an existing game switches to the manager of its mode. Some routes pass a check first: a
 * new game needs tickets, a ticket request needs a Facebook session, and signing out needs a way
 * back in. For tickets and Facebook the blocked action travels on as a callback, so that it can
 * resume afterwards.
 */
#include "game/screens/managers/HomeScreenManager.h"

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/GameData.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/ChallengeScreenManager.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/social/Social.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{HomeScreenManager::CLASS_NAME};

// After a reconnection it calls itself again instead of opening the pop-up directly, so the
// session is tested afresh.
void openWithFacebookSession(const char* logLine, void (*openPopUp)(Callback))
{
    if (Social::hasFacebookSession()) {
        logger.info(logLine);
        return openPopUp({});
    }
    auto wait = LoadingDialog::wait();
    logger.info("Suggesting to open Facebook session to {0}", GameData::player);
    // The wait is released before the retry, which may open the pop-up or start a wait of its own.
    const auto reconnected = [=]() mutable {
        wait.release();
        openWithFacebookSession(logLine, openPopUp);
    };
    // Each of the two callbacks ends the wait, so the loading dialog goes whichever of them is
    // called.
    TicketRequestManager::reconnectWithFacebook(reconnected, wait.releaser());
}

} // namespace

HomeScreenManager::HomeScreenManager()
    : ScreenManager(CLASS_NAME)
{
    // Showing home drops whatever is still queued behind it, so nothing left from an earlier visit
    // follows it.
    addScreen({.id = Screens::HOME_SCREEN, .clearNextScreens = true});
}

void HomeScreenManager::onSettingsBtn()
{
    pushScreen(Screens::SETTINGS_SCREEN, "Moving to the settings screen ...");
}

void HomeScreenManager::onCustomizeAvatarBtn()
{
    pushScreen(Screens::CUSTOMIZE_AVATAR_SCREEN, "Moving to the avatar customization screen ...");
}

void HomeScreenManager::onLegalsBtn()
{
    pushScreen(Screens::LEGALS_SCREEN, "Moving to the legals screen ...");
}

void HomeScreenManager::onFriendListModify()
{
    pushScreen(Screens::FRIENDS_LIST_SCREEN, "Moving to the friends list screen ...");
}

void HomeScreenManager::onProfile(const Ref<Player>& player)
{
    pushScreen(Screens::PROFILE_SCREEN, "Moving to the profile screen ...", withData(ProfileInputs{player}));
}

void HomeScreenManager::onChat(const Ref<Player>& player)
{
    pushScreen(Screens::CHAT_SCREEN, "Moving to the chat screen ...", withData(ChatInputs{player}));
}

void HomeScreenManager::onAchievement()
{
    pushScreen(Screens::ACHIEVEMENTS_SCREEN, "Moving to the achievement screen ...");
}

void HomeScreenManager::onRankingBtn()
{
    pushScreen(Screens::RANKINGS_SCREEN, "Moving to the rankings screen ...");
}

void HomeScreenManager::displayFacebookFriendScreen()
{
    pushScreen(Screens::FIND_FB_FRIENDS_SCREEN, "Moving to the facebook opponents screen ...");
}

void HomeScreenManager::goThemePicker(const HeadsUpThemePickerInputs& opponent)
{
    pushScreen(Screens::HEADS_UP_THEME_PICKER_SCREEN, "Moving to the heads up theme picker screen ...",
               withData(opponent));
}

void HomeScreenManager::onStakeSelect(const StakeSelectInputs& inputs)
{
    pushScreen(Screens::CHALLENGE_STAKE_SELECT_SCREEN, "Moving to the challenge stake selector screen ...",
               withData(inputs));
}

// The default-built game serves only to read the mode's fee; no match is started here.
void HomeScreenManager::onFindOpponent()
{
    pushWithTickets(HeadsUpGame(), "heads up", Screens::FIND_OPPONENT_SCREEN,
                    "Moving to the finding opponent screen ...");
}

void HomeScreenManager::onChallengeThemePicker()
{
    pushWithTickets(ChallengeGame(), "challenge", Screens::CHALLENGE_THEME_PICKER_SCREEN,
                    "Moving to the challenge theme picker screen ...");
}

// The game is a temporary of the caller, so the callback must not capture it. The callback keeps
// id as a bare pointer, so that text must outlive the tickets window, while logLine is copied.
void HomeScreenManager::pushWithTickets(const Game& game, const char* mode, const char* id, const QString& logLine)
{
    const auto push = bind([this, id, logLine] { pushScreen(id, logLine); });
    if (GameData::hasEnoughTickets(game.getFee()))
        return push();
    logger.info("The player does not have enough tickets to play a {0} ! Displaying the tickets window.", mode);
    // The window receives the same callback that runs at once when there are enough tickets, so
    // the requested screen can still open from there.
    TicketsWindow::show(game.getFee(), push);
}

// The new manager picks the screens from the state of the game, and may first replace the game
// with the newest cached one against the same opponent.
void HomeScreenManager::goPlayHeadsUpGame(const Ref<HeadsUpGame>& game)
{
    logger.info("Going to play {0} ...", game);
    switchTo<HeadsUpScreenManager>(game);
}

// The match is not created yet: the theme picker opens first, with the friend's Facebook id as the
// only input set here.
void HomeScreenManager::goPlayHeadsUpWithFBFriend(const QString& fbId)
{
    logger.info("Creating a new Heads Up with the Facebook Friend {0} ...", fbId);
    goThemePicker({.opponentFbId = fbId});
}

// Expired challenges come this way too, since the manager's constructor chooses between the play
// screen and the results screens.
void HomeScreenManager::goPlayChallenge(const Ref<ChallengeGame>& challenge)
{
    switchTo<ChallengeScreenManager>(challenge);
}

void HomeScreenManager::onDisconnect()
{
    const Player& player = GameData::requirePlayer();
    logger.info("Disconnecting user {0} ...", player);
    // Either one is enough to sign in again: a Facebook player without a password logs out at
    // once, and so does a classic player who has one.
    if (player.isFacebookPlayer() || player.hasPassword)
        return GameData::logout(LoadingDialog::wait().releaser());
    // A classic player without a password gets this screen instead, and no logout is started here.
    pushScreen(Screens::SET_PASSWORD_SCREEN,
               "The current user is a classic user and doesn't have it's password set. Sending him to the password "
               "screen first ...");
}

void HomeScreenManager::onAskForTicketBtn()
{
    openWithFacebookSession("open ask for ticket popup ...", TicketRequestManager::askForTicket);
}

void HomeScreenManager::onSendTicketBtn()
{
    openWithFacebookSession("open send ticket popup ...", TicketRequestManager::sendTicket);
}

} // namespace brivio
