/*
 * Registers the home screen's prompts with HomeScreenPopUp and holds the avatar prompts, which are
 * written here as plain functions. A kind pairs a test, which tells whether the prompt is due,
 * with a function that displays it. The avatar functions share two flags in popupDisplayCache: the
 * tests read them, and they are set just before an alert is shown. HomeScreen::initialize() calls
 * registerHomePopUps(), ahead of its first request for a pop-up.
 */
#include "game/screens/home/HomePopUps.h"

#include "game/apprater/ApplicationRaterHandler.h"
#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertCustom.h"
#include "game/controls/dialogs/HomeScreenPopUp.h"
#include "game/controls/player/AvatarPicture.h"
#include "game/controls/social/FBPeriodicRequestsHandler.h"
#include "game/controls/social/FacebookLikeAlert.h"
#include "game/controls/social/ShareFirstGamePopup.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "game/data/AchievementsProgress.h"
#include "game/data/GameData.h"
#include "game/localization/getLS.h"
#include "game/model/StatCriteria.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/TournamentWeekResultsScreenManager.h"
#include "game/screens/tutorial/OfferwallTutorial.h"

namespace brivio {

namespace {

// These strings are the keys by which hasSeen() and markSeen() find the same flag, so a changed
// string loses the record of what the player has seen.
constexpr auto wonAlertSeen = "hasSeenAvatarCustomizationPopUp";
constexpr auto teaserSeen = "hasSeenAvatarTeasingPopUp";

bool hasSeen(const char* flag)
{
    return Cache::popupDisplayCache.get()[flag];
}

void markSeen(const char* flag)
{
    Cache::popupDisplayCache.edit([flag](auto& flags) { flags[flag] = true; });
    Cache::popupDisplayCache.flush();
}

int turnsPlayed()
{
    return toInt(AchievementsProgress::getPlayerProgress(StatCriteria::PLAY_TURNS));
}

// The turn limit is inclusive: if it is configured as 10, the teaser is due from the tenth turn
// on. Once shown, it is not due again, as its flag is set.
bool isTeaserDue()
{
    const Player& player = GameData::requirePlayer();
    return !player.isPremium && player.freeAvatarToken > 0
        && turnsPlayed() >= Config::getInt(Player::TURNS_PLAYED_NON_PAYING_USER) && !hasSeen(teaserSeen);
}

// The flag of the won alert blocks the teaser as well, while a teaser already seen does not hold
// back the won alert.
bool checkAvatarCustomizationPopup()
{
    return !hasSeen(wonAlertSeen) && (GameData::hasFreeAvatarCustomizationToken() || isTeaserDue());
}

void showFreeAvatarWon()
{
    markSeen(wonAlertSeen);
    AlertBlue::show(getLSMarkup("HOME_FREE_AVATAR"),
                    {.title = getLS("HOME_FREE_AVATAR_TITLE"),
                     .buttons = okButton([] { inHomeFlow(&HomeScreenManager::onCustomizeAvatarBtn); })});
}

void showFreeAvatarTeaser(const Callback& onComplete)
{
    // Marked before the alert opens, so isTeaserDue() turns false at once, however the player
    // closes it.
    markSeen(teaserSeen);
    // With 30 turns configured and 12 played, the text announces 18.
    const int turnsLeft = Config::getInt(Player::TURNS_PLAYED_FOR_AVATAR) - turnsPlayed();
    const auto alert =
        AlertBlue::show(getLSMarkup("HOME_FREE_AVATAR_TEASER", turnsLeft),
                        {.title = getLS("HOME_FREE_AVATAR_TEASER_TITLE"), .icon = AvatarPicture::getRandomAvatar()});
    alert->addEventListener(ui::Alert::CLOSE, alert.get(), onComplete);
}

// A token already won takes precedence over the teaser. If neither applies by the time of the
// display, onComplete runs at once, so that the caller is not left waiting for an alert that does
// not open.
void displayFreeAvatarPopUp(const Callback& onComplete)
{
    if (GameData::hasFreeAvatarCustomizationToken())
        showFreeAvatarWon();
    else if (isTeaserDue())
        showFreeAvatarTeaser(onComplete);
    else
        onComplete();
}

} // namespace

void registerHomePopUps()
{
    using PopUp = HomeScreenPopUp;
    using Periodic = FBPeriodicRequestsHandler;
    using Tickets = TicketRequestManager;
    using WeekResults = TournamentWeekResultsScreenManager;
    // Names the trailing argument of the last three rows; the other six leave it out and get its
    // default.
    constexpr bool withoutPlay = true;

    // clang-format off
    const HomeScreenPopUp kinds[] = {
        {PopUp::APP_RATER, ApplicationRaterHandler::canShowAppRater, ApplicationRaterHandler::display, 6},
        {PopUp::FB_LIKE, FacebookLikeAlert::canShowFBLikeAlertHomescreen, FacebookLikeAlert::showFBLikeAlertHomescreen, 4},
        {PopUp::FB_PERIODIC_REQUESTS, Periodic::canShowPeriodicRequestsAlert, Periodic::showPeriodicRequestsAlert, 2},
        {PopUp::INVITE_FB_FRIENDS, ShareFirstGamePopup::canShowPopUp, ShareFirstGamePopup::show, 7},
        {PopUp::FREE_AVATAR_CUSTOMIZATION, checkAvatarCustomizationPopup, displayFreeAvatarPopUp, 8},
        {PopUp::OFFERWALL_TUTORIAL, OfferwallTutorial::canStartTutorial, OfferwallTutorial::start, 11},
        {PopUp::TICKET_SEND, Tickets::canSendTicketDialogBeShown, Tickets::sendTicket, 13, withoutPlay},
        {PopUp::TICKET_CONFIRM, Tickets::canConfirmTicketDialogBeShown, Tickets::confirmReceiveTicket, 12, withoutPlay},
        {PopUp::TOURNAMENT_WEEK_RESULT, WeekResults::canDisplay, WeekResults::display, 14, withoutPlay},
    };
    // clang-format on
    HomeScreenPopUp::init();
    std::ranges::for_each(kinds, HomeScreenPopUp::registerKind);
}

} // namespace brivio
