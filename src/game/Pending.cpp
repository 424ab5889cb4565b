#include "game/ads/Ads.h"
#include "game/analytics/Analytics.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/controls/dialogs/BuyCoinsSuggestionPopUp.h"
#include "game/controls/store/Shops.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/ogury/Ogury.h"
#include "game/roamly/RoamlyManager.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/social/FBPeriodicRequestsHandler.h"
#include "game/social/OpenGraph.h"
#include "game/social/ShareFirstGamePopup.h"
#include "game/social/Social.h"
#include "game/social/ticketrequest/TicketRequestManager.h"

namespace brivio {

// Temporary bodies of the classes that are declared but not built yet. Whoever builds a class deletes its group and
// its include; the last one deletes this file.

// HomeScreen

std::shared_ptr<HomeScreen> HomeScreen::instance()
{
    return std::make_shared<HomeScreen>();
}

void HomeScreen::onHeadsUpPushReceivedUpdate() { }

// ThemePicker

void ThemePicker::resetCurrentThemes() { }

// Shops

void Shops::showCoinsShop(Callback) { }

void Shops::showTicketsShop(Callback, Callback) { }

// TicketsWindow

void TicketsWindow::show(int, Callback, Callback) { }

// Social

void Social::init() { }

QString Social::fbID()
{
    return {};
}

QString Social::fbToken()
{
    return {};
}

Date Social::fbTokenExpiry()
{
    return {};
}

void Social::openFacebookSession(Callback, FailureCallback) { }

bool Social::hasFacebookSession()
{
    return false;
}

void Social::closeFacebookSession(Callback) { }

void Social::getFriendsFromFacebook(ResultCallback<std::vector<amf::Map>>, FailureCallback) { }

void Social::getInvitableFriendsFromFacebook(ResultCallback<std::vector<amf::Map>>, FailureCallback) { }

// OpenGraph

void OpenGraph::enter(int) { }

void OpenGraph::answer(const Ref<Question>&) { }

void OpenGraph::create(const Ref<ChallengeGame>&) { }

void OpenGraph::winMedal(int) { }

// Analytics

void Analytics::init() { }

void Analytics::finishedTurn(const Ref<Turn>&) { }

void ApplicationRaterHandler::registerSignificantEvent() { }

void Analytics::syncUsername() { }

void Analytics::incrementReferralsOf(const QStringList&) { }

void Analytics::logGlobalEvent(const QString&, const amf::Map&) { }

void Analytics::enabledPushes() { }

void Analytics::disabledPushes(const RefList<PlayerDevice>&) { }

// Ads

void Ads::init(bool) { }

bool Ads::isGameInterstitialDisplayed()
{
    return false;
}

bool Ads::shouldShowGameInterstitial(const Ref<Game>&)
{
    return false;
}

bool Ads::ensureCanShowGameInterstitial()
{
    return false;
}

void Ads::showGameInterstitial(Callback, Callback, Callback) { }

// ExtensionLog

void ExtensionLog::sendTo(const char*, const QString&) { }

void ExtensionLog::toConsole(const QString&) { }

// Ogury

void Ogury::start() { }

// BuyCoinsSuggestionPopUp

bool BuyCoinsSuggestionPopUp::hasEnoughCoinsForScreen(const QString&)
{
    return true;
}

void BuyCoinsSuggestionPopUp::show(Callback) { }

// Tutorial

void Tutorial::start()
{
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

void TicketRequestManager::askForTicket(Callback) { }

void TicketRequestManager::sendTicket(Callback) { }

void TicketRequestManager::reconnectWithFacebook(Callback) { }

// FBPeriodicRequestsHandler

void FBPeriodicRequestsHandler::init() { }

// ShareFirstGamePopup

void ShareFirstGamePopup::init() { }

// RoamlyManager

void RoamlyManager::init() { }

bool RoamlyManager::isAcquaintance(const Ref<Player>&)
{
    return false;
}

void RoamlyManager::openUserProfile(const Ref<Player>&) { }

} // namespace brivio
