#include "game/controls/factory/ControlFactory.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/localization/getLS.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/social/FBPeriodicRequestsHandler.h"
#include "game/social/Share.h"
#include "game/social/ShareFirstGamePopup.h"
#include "game/social/ticketrequest/TicketRequestManager.h"

namespace brivio {

// Temporary bodies of the classes that are declared but not built yet. Whoever builds a class deletes its group and
// its include; the last one deletes this file.

// ThemePicker

void ThemePicker::resetCurrentThemes() { }

// Tutorial

void Tutorial::start()
{
    // There is nothing to play yet, so starting the tutorial amounts to going on to the login
    // screen.
    ScreenManager::switchTo<LoginScreenManager>();
}

// TicketRequestManager

void TicketRequestManager::init(Callback, FailureCallback) { }

QStringList TicketRequestManager::getPlayersIdsOfAskingUsers()
{
    return {};
}

QStringList TicketRequestManager::getPlayersIdsOfSendingUsers()
{
    return {};
}

// Neither this nor the next two run their callback, so steps placed in it do not happen.
void TicketRequestManager::askForTicket(Callback) { }

void TicketRequestManager::sendTicket(Callback) { }

void TicketRequestManager::reconnectWithFacebook(Callback) { }

// FBPeriodicRequestsHandler

void FBPeriodicRequestsHandler::init() { }

// ShareFirstGamePopup

void ShareFirstGamePopup::init() { }

// Share

Share::ButtonPtr Share::getShareResultButton(const Ref<Game>&, const ShareButtonOptions& options)
{
    // Follows the same rules as pendingShareButton, which is declared further down and can't be
    // called from here. Change both together.
    const QString style = options.style.isEmpty() ? ButtonsTheme::BLUE_MEDIUM : options.style;
    return ControlFactory::getButton(options.label.isEmpty() ? QString() : getLS(options.label), style);
}

namespace {

// Shared by the three getters below, which ignore what is being shared and look at the options
// only. An empty style becomes the medium blue one; an empty label gives a button without text and
// skips the getLS lookup.
Share::ButtonPtr pendingShareButton(const ShareButtonOptions& options)
{
    const QString style = options.style.isEmpty() ? ButtonsTheme::BLUE_MEDIUM : options.style;
    return ControlFactory::getButton(options.label.isEmpty() ? QString() : getLS(options.label), style);
}

} // namespace

Share::ButtonPtr Share::getShareAchievementButton(const Ref<Achievement>&, const ShareButtonOptions& options)
{
    return pendingShareButton(options);
}

Share::ButtonPtr Share::getShareFriendJostledButton(const Ref<Player>&, Overtaking, const ShareButtonOptions& options)
{
    return pendingShareButton(options);
}

Share::ButtonPtr Share::getShareMedalButton(int, const ShareButtonOptions& options)
{
    return pendingShareButton(options);
}

void Share::shareResultScreenCallout(const ButtonPtr&) { }

void Share::closeShareResultScreenCallout() { }

// RoamlyManager

void RoamlyManager::init() { }

// Every player counts as a stranger, so callers take that branch.
bool RoamlyManager::isAcquaintance(const Ref<Player>&)
{
    return false;
}

void RoamlyManager::openUserProfile(const Ref<Player>&) { }

} // namespace brivio
