#include "game/analytics/Analytics.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/AlertBlue.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/data/GameData.h"
#include "game/localization/ClusterPicker.h"
#include "game/screens/home/HomeScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/managers/MaintenanceScreenManager.h"
#include "game/screens/managers/TournamentScreenManager.h"
#include "game/social/OpenGraph.h"
#include "game/social/Social.h"
#include "game/start/AutoConnect.h"
#include "game/start/VersionChecker.h"
#include "platform/runtime/Timer.h"

namespace brivio {

// Temporary bodies of the classes that are declared but not built yet. Whoever builds a class deletes its group and
// its include; the last one deletes this file.

// AlertCustom, AlertBlue

static std::vector<std::shared_ptr<AlertCustom>> shownAlerts;

std::shared_ptr<AlertCustom> AlertCustom::topmost()
{
    return itemAt(shownAlerts, std::ssize(shownAlerts) - 1);
}

void AlertCustom::hide()
{
    std::erase_if(shownAlerts, [this](const auto& alert) { return alert.get() == this; });
}

std::shared_ptr<AlertCustom> AlertBlue::show(const QString& message, const QString& title, AlertButtons buttons)
{
    return shownAlerts.emplace_back(std::make_shared<AlertCustom>(message, title, std::move(buttons)));
}

// LoadingDialog

static bool isLoadingShown = false;

void LoadingDialog::show(const QString&)
{
    isLoadingShown = true;
}

void LoadingDialog::hide()
{
    isLoadingShown = false;
}

bool LoadingDialog::isShown()
{
    return isLoadingShown;
}

// ScreenManager

static std::shared_ptr<ScreenManager> currentManager;

ScreenManager::ScreenManager(QString className)
    : className_(std::move(className))
{
}

std::shared_ptr<ScreenManager> ScreenManager::current()
{
    return currentManager;
}

void ScreenManager::switchTo(std::shared_ptr<ScreenManager> manager)
{
    currentManager = std::move(manager);
}

bool ScreenManager::isOnHomeScreen()
{
    return false;
}

QString ScreenManager::toString() const
{
    return '<' + className_ + '>';
}

// HomeScreenManager

HomeScreenManager::HomeScreenManager()
    : ScreenManager("HomeScreenManager")
{
}

// LoginScreenManager

LoginScreenManager::LoginScreenManager()
    : ScreenManager("LoginScreenManager")
{
}

// MaintenanceScreenManager

MaintenanceScreenManager::MaintenanceScreenManager(const QString&)
    : ScreenManager("MaintenanceScreenManager")
{
}

// TournamentScreenManager

TournamentScreenManager::TournamentScreenManager(const Ref<TournamentGame>&)
    : ScreenManager("TournamentScreenManager")
{
}

// ClusterPicker

void ClusterPicker::show(ResultCallback<Ref<Locale>> onPicked)
{
    runtime::post(runtime::forever(), [onPicked] { onPicked(nullptr); });
}

// VersionChecker

static bool isFirst = false;

void VersionChecker::init()
{
    isFirst = !Cache::lastUsedVersion.hasValue();
}

bool VersionChecker::isFirstLaunch()
{
    return isFirst;
}

// AutoConnect

void AutoConnect::updatedCachedCredentialsWithCurrentPlayer()
{
    Cache::credentials.put(GameData::player);
}

// HomeScreen

std::shared_ptr<HomeScreen> HomeScreen::instance()
{
    return std::make_shared<HomeScreen>();
}

void HomeScreen::onHeadsUpPushReceivedUpdate() { }

// ThemePicker

void ThemePicker::resetCurrentThemes() { }

// Avatar

void Avatar::updateAllAvatars() { }

// TicketsWindow

void TicketsWindow::show(int, Callback, Callback) { }

// Social

bool Social::hasFacebookSession()
{
    return false;
}

void Social::closeFacebookSession(Callback) { }

void Social::getFriendsFromFacebook(ResultCallback<std::vector<amf::Map>>, FailureCallback) { }

void Social::getInvitableFriendsFromFacebook(ResultCallback<std::vector<amf::Map>>, FailureCallback) { }

// OpenGraph

void OpenGraph::enter(int) { }

// Analytics

void Analytics::logGlobalEvent(const QString&, const amf::Map&) { }

void Analytics::enabledPushes() { }

void Analytics::disabledPushes(const RefList<PlayerDevice>&) { }

} // namespace brivio
