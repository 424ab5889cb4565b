/*
 * Runs a flow as a chain of shared screen descriptors plus an index to the current one. A move
 * goes through moveBy, which first lets spliceForward alter the chain, then looks up the target
 * and either displays it, waits for the coins pop-up, or hands over to the next manager when the
 * chain has run out. The current manager, a waiting one and the screen held in sight are shared
 * through switching(). switchTo makes the new manager current before its first move and disposes
 * of the old one only after it.
 */
#include "game/screens/managers/ScreenManager.h"

#include "game/AppParams.h"
#include "game/ads/Ads.h"
#include "game/controls/ScreenTransitionManager.h"
#include "game/controls/dialogs/BuyCoinsSuggestionPopUp.h"
#include "game/data/Achievements.h"
#include "game/data/GameData.h"
#include "platform/runtime/Guard.h"
#include "platform/runtime/Logger.h"
#include "platform/runtime/Timer.h"
#include "platform/ui/Navigator.h"

#include <QScopeGuard>

namespace brivio {

namespace {

const runtime::Logger logger{"ScreenManager"};

// `isRunning` spans the new manager's first move and the old one's disposal, so a switch asked for
// during either has to go through `waiting`, which has room for one manager.
struct Switching {
    std::shared_ptr<ScreenManager> current;
    std::shared_ptr<ScreenManager> waiting;
    bool isRunning = false;
    /// The screen in sight while the one moved to waits for its coins to be seen to.
    std::weak_ptr<ui::Control> held;
};

Switching& switching()
{
    // Never destroyed: the descriptors may hold controls, which would outlive the graphics context.
    static auto& state = *new Switching;
    return state;
}

/// The screen in sight belongs to a step that is over: its buttons would act for a flow that has moved on or gone.
void holdScreenInSight(const ui::ControlPtr& inSight)
{
    if (!inSight)
        return;
    inSight->setTouchable(false);
    switching().held = inSight;
}

/// The control is that screen, or lies within it.
bool isWithin(const display::Object& control, const display::Object* screen)
{
    // Climbs through the parents, so a button nested deep in the screen counts as much as the
    // screen itself. A null screen contains nothing.
    for (const display::Object* object = &control; screen && object; object = object->parent()) {
        if (object == screen)
            return true;
    }
    return false;
}

bool isHeld(const ui::Control& screen)
{
    return switching().held.lock().get() == &screen;
}

/// A screen may be kept for later, and must then take touches again.
void releaseScreenInSight()
{
    // The slot is emptied before the screen is touched, so a hold is released once. A screen
    // destroyed in the meantime locks to null and is skipped.
    if (const auto held = std::exchange(switching().held, {}).lock())
        held->setTouchable(true);
}

} // namespace

ScreenManager::ScreenManager(const char* className)
    : className_(className)
{
}

const std::shared_ptr<ScreenManager>& ScreenManager::current()
{
    return switching().current;
}

ScreenManager& ScreenManager::running()
{
    if (!current())
        throw runtime::Error("No current screen manager !");
    return *current();
}

void ScreenManager::switchTo(std::shared_ptr<ScreenManager> manager)
{
    if (switching().isRunning)
        return deferSwitch(std::move(manager));

    const auto previous = std::exchange(switching().current, manager);
    // The first switch has nothing to dispose of and leaves `isRunning` unset, so a first manager
    // with an empty chain can switch to its successor at once, inside this call.
    if (!previous)
        return manager->moveBy(1);

    switching().isRunning = true;
    // Runs on return and also when the first move throws, so the flag does not stay set and block
    // later switches. It is declared after `previous`, which it captures by reference, and is
    // therefore destroyed before it.
    const auto finish = qScopeGuard([&previous] {
        previous->dispose();
        switching().isRunning = false;
    });
    // One of the old manager's own functions may be what asked for the switch.
    runtime::post(runtime::forever(), [previous] {});
    manager->moveBy(1);
}

void ScreenManager::deferSwitch(std::shared_ptr<ScreenManager> manager)
{
    logger.info("An other instance of ScreenManager is already switching to another manager! Delaying {0} switchTo.",
                manager);
    // A timer is set only if the slot was empty. If C and then D are asked for during one switch,
    // D takes the slot, C is disposed of without being shown, and the timer set for C switches to
    // D.
    if (const auto replaced = std::exchange(switching().waiting, std::move(manager)))
        return replaced->dispose();
    display::after(0, runtime::forever(), [] { switchTo(std::exchange(switching().waiting, nullptr)); });
}

void ScreenManager::dispose()
{
    endLifetime();
    chain_.clear();
    currentScreenIndex_ = -1;
}

void ScreenManager::goToNextScreen()
{
    moveBy(1);
}

void ScreenManager::goToPreviousScreen()
{
    // The entry is kept by pointer because the index changes under the move. From A, [B] the move
    // shows A and B is then dropped, so going forward again does not return to it. If maintenance
    // stops the move, B is still current and stays.
    const Entry left = getScreenAt(currentScreenIndex_);
    moveBy(-1);
    if (getScreenAt(currentScreenIndex_) != left)
        removeScreen(left);
}

void ScreenManager::moveFrom(const display::Object& screen, Step step)
{
    if (!standsOn(screen, step)) {
        return logger.info("No way {0} from {1} : the move is ignored.", step == Step::Back ? "back" : "forward",
                           Screens::navigator->activeScreenID());
    }
    step == Step::Back ? running().goToPreviousScreen() : running().goToNextScreen();
}

bool ScreenManager::standsOn(const display::Object& screen, Step step)
{
    const ui::Navigator& navigator = *Screens::navigator;
    const ScreenManager* manager = current().get();
    const Entry shown = manager ? manager->getScreenAt(manager->currentScreenIndex_) : nullptr;
    if (!shown || !isWithin(screen, navigator.activeScreen().get()))
        return false;
    // Until its coins are seen to, the screen moved to is not shown yet: the one before stays in sight.
    const QString& id = navigator.activeScreenID();
    // show() may have put the entry up under its twin ID, so either ID counts as this screen.
    if (id != shown->id && id != shown->id + Screens::CAN_LOOP)
        return false;
    // An achievement or advert screen may be left either way, as the flow that spliced it in goes.
    const bool isSpliced =
        shown->id == Screens::ACHIEVEMENT_COMPLETED_SCREEN || shown->id == Screens::ADS_INTERSTITIAL_SCREEN;
    return step == Step::Forward || (manager->currentScreenIndex_ > 0 && (shown->hasPreviousScreen || isSpliced));
}

void ScreenManager::displayAchievementsOnCurrentScreen(bool keepAds)
{
    if (Achievements::getPendingAchievementsCount() <= 0)
        return;
    ScreenManager& manager = running();
    logger.info("{0} displaying pending achievements on the current screen.", manager);
    // The reference points at the descriptor behind a shared pointer, so it survives the insertion
    // below, which may move the vector's elements.
    ScreenDescriptor& shown = manager.currentScreen();
    const Entry entry = manager.getScreenAt(manager.currentScreenIndex_);
    // The copy S' is made before the flags change, so it keeps the original ones. With two
    // achievements pending, [S], S' becomes S, [A], A, S' in the move, and removing S leaves [A],
    // A, S'.
    manager.addScreenAfterCurrent(shown);
    shown.displayAchievements = true;
    shown.displayAds = shown.displayAds && keepAds;
    manager.moveBy(1);
    manager.removeScreen(entry);
}

QString ScreenManager::currentScreenId()
{
    const Entry entry = current() ? current()->getScreenAt(current()->currentScreenIndex_) : nullptr;
    return entry ? entry->id : QString();
}

bool ScreenManager::hasPreviousScreen()
{
    // The ID is tested first because currentScreen() throws when there is no screen.
    return !currentScreenId().isEmpty() && current()->currentScreen().hasPreviousScreen;
}

bool ScreenManager::isOnHomeScreen()
{
    return currentScreenId() == Screens::HOME_SCREEN;
}

bool ScreenManager::isOnPlayScreen()
{
    return Screens::getPlayScreens().contains(currentScreenId());
}

ScreenManager::Entry ScreenManager::getScreenAt(int index) const
{
    // Positions outside the chain, -1 before the first screen included, give null. moveBy relies
    // on this to notice either end of the chain.
    return index >= 0 && index < std::ssize(chain_) ? chain_[index] : nullptr;
}

bool ScreenManager::isScreenAt(int index, const char* id) const
{
    return getScreenAt(index) && getScreenAt(index)->id == id;
}

ScreenDescriptor& ScreenManager::currentScreen() const
{
    if (!getScreenAt(currentScreenIndex_))
        throw runtime::Error("No current screen !!");
    return *chain_[currentScreenIndex_];
}

void ScreenManager::addScreen(ScreenDescriptor descriptor)
{
    chain_.push_back(std::make_shared<ScreenDescriptor>(std::move(descriptor)));
    logger.info("{0} enqueued {1}.", *this, chain_.back());
}

void ScreenManager::addScreenAfterCurrent(ScreenDescriptor descriptor)
{
    // Before the first screen the index is -1, so the insertion lands at the front of the chain.
    const auto added = chain_.insert(chain_.begin() + currentScreenIndex_ + 1,
                                     std::make_shared<ScreenDescriptor>(std::move(descriptor)));
    logger.info("{0} enqueued {1}.", *this, *added);
}

void ScreenManager::pushScreen(const char* id, const QString& logLine, ScreenDescriptor::Data data)
{
    addScreen({.id = id, .data = std::move(data), .hasPreviousScreen = true});
    logger.info("{0}", logLine);
    // Moves a single step, so the new screen comes up directly only if the current one was last
    // and nothing is spliced in between.
    moveBy(1);
}

void ScreenManager::removeScreen(const Entry& entry)
{
    // Compares pointers, not contents: two entries with the same ID are distinct.
    const auto found = std::ranges::find(chain_, entry);
    if (found == chain_.end())
        return;
    // Removing the current entry or an earlier one shifts the index back, so the next step forward
    // still reaches the same screen: from A, [B], C, removing B leaves [A], C.
    if (found - chain_.begin() <= currentScreenIndex_)
        --currentScreenIndex_;
    chain_.erase(found);
    logger.info("{0} removed {1} from the chain.", *this, entry);
}

void ScreenManager::removeAllScreens(const char* id)
{
    // Goes from the end so that an erasure does not shift the positions still to be checked.
    for (int index = static_cast<int>(chain_.size()) - 1; index >= 0; --index) {
        if (isScreenAt(index, id))
            removeScreen(getScreenAt(index));
    }
}

void ScreenManager::removeScreensAfter(int index)
{
    chain_.resize(index + 1);
    logger.info("{0} removed screens after {1}", *this, getScreenAt(index));
}

void ScreenManager::moveBy(int step)
{
    const Entry shown = getScreenAt(currentScreenIndex_);
    if (GameData::isInMaintenance() && shown && shown->id != Screens::MAINTENANCE_SCREEN)
        return logger.info("Server is in maintenance, aborting display of {0}.", shown->id);
    // No flow goes back from a screen that achievements or an advert may follow.
    if (step > 0)
        spliceForward();

    // Looked up only after the splicing, which can change both the index and what follows it.
    const Entry target = getScreenAt(currentScreenIndex_ + step);
    if (!target)
        return leaveChain(step);
    logger.info("{0} moving to {1}.", *this, target);
    currentScreenIndex_ += step;
    // Until its coins are seen to, the screen moved to is not shown.
    if (target->checkCoins && !BuyCoinsSuggestionPopUp::hasEnoughCoinsForScreen(target->id)) {
        // The index already names the new screen while the old one is still in sight, so the old
        // one must stop taking touches until displayCurrentScreen releases it.
        holdScreenInSight(Screens::navigator->activeScreen());
        BuyCoinsSuggestionPopUp::show(bind(&ScreenManager::displayCurrentScreen));
    } else {
        displayCurrentScreen();
    }
}

void ScreenManager::spliceForward()
{
    const auto* achievement = Screens::ACHIEVEMENT_COMPLETED_SCREEN;
    // True on the last achievement screen. From S, A, [A], X the removal takes the index back to
    // S, so spliceAdvert below judges S by its own `displayAds`, and the step that follows leads
    // to the advert or to X.
    if (isScreenAt(currentScreenIndex_, achievement) && !isScreenAt(currentScreenIndex_ + 1, achievement)) {
        logger.info(
            "All pending achievements have been display. Removing AchievementCompleted screens from the chain ...");
        removeAllScreens(achievement);
        logChain();
    } else if (spliceAchievements()) {
        // The advert waits until the achievements have been shown.
        return;
    }
    spliceAdvert();
}

bool ScreenManager::spliceAchievements()
{
    const Entry shown = getScreenAt(currentScreenIndex_);
    const int pending = shown && shown->displayAchievements ? Achievements::getPendingAchievementsCount() : 0;
    if (pending <= 0)
        return false;
    logger.info("{0} inserting {1} AchievementCompleted screens to display pending achievements.", *this, pending);
    for (int i = 0; i < pending; ++i)
        addScreenAfterCurrent({.id = Screens::ACHIEVEMENT_COMPLETED_SCREEN, .forcePush = true});
    logChain();
    return true;
}

void ScreenManager::spliceAdvert()
{
    const Entry shown = getScreenAt(currentScreenIndex_);
    if (isScreenAt(currentScreenIndex_, Screens::ADS_INTERSTITIAL_SCREEN)) {
        logger.info("Removing the game interstitial screen from the chain ...");
        // The index falls back to the screen before the advert, so the pending step lands on the
        // one after it.
        removeScreen(shown);
        // The order of the tests matters: a screen without `displayAds` leaves the permission
        // untouched, while one with it uses the permission up even if no advert is ready.
        logChain();
    } else if (shown && shown->displayAds && std::exchange(canDisplayNextAd, false)
               && Ads::ensureCanShowGameInterstitial()) {
        logger.info("{0} inserting a game interstitial ad screen to display the ready interstitial.", *this);
        addScreenAfterCurrent({.id = Screens::ADS_INTERSTITIAL_SCREEN});
        logChain();
    }
}

void ScreenManager::leaveChain(int step)
{
    if (step < 0)
        throw runtime::Error(toString() + " has no registered previous screen !");
    if (!makeNextManager_)
        throw runtime::Error(toString() + " has no more registered screen and no registered next ScreenManager !");
    const auto next = makeNextManager_();
    logger.info("Switching to the next manager : {0}", next);
    switchTo(next);
}

void ScreenManager::displayCurrentScreen()
{
    releaseScreenInSight();
    const Entry entry = getScreenAt(currentScreenIndex_);
    if (!Screens::navigator->hasScreen(entry->id))
        throw runtime::Error("No registered screen with the ID : " + entry->id);
    logger.info("{0} displaying {1}", *this, entry);

    ScreenTransitionManager& transitions = *Screens::transitionManager;
    transitions.forcePushOnNextTransition = entry->forcePush;
    // A forced push wins when a descriptor asks for both.
    transitions.forcePopOnNextTransition = entry->forcePop && !entry->forcePush;
    // The exchange yields false only the first time, so a flow's first screen appears without a
    // transition.
    transitions.skipOnNextTransition = !std::exchange(hasDisplayedItsFirstScreen_, true);
    show(*entry);

    // The entry is compared again because showing it may already have moved the flow on, and the
    // cut would then fall in the wrong place.
    if (entry->clearNextScreens && entry == getScreenAt(currentScreenIndex_)) {
        logger.info("Clearing next screens ...");
        removeScreensAfter(currentScreenIndex_);
    }
}

void ScreenManager::show(const ScreenDescriptor& descriptor)
{
    ui::Navigator& navigator = *Screens::navigator;
    const QString twin = descriptor.id + Screens::CAN_LOOP;
    // A screen that follows itself is shown under its twin ID, if one is registered. With the twin
    // active the plain ID differs again, so repeats alternate between the two.
    const QString id = navigator.activeScreenID() == descriptor.id && navigator.hasScreen(twin) ? twin : descriptor.id;
    navigator.getScreen(id).properties = descriptor.data;

    if (const ui::ControlPtr old = navigator.activeScreen()) {
        logger.debug("Disabling mouse interactions on old screen : {0}", navigator.activeScreenID());
        old->setTouchable(false);
    }
    const ui::ControlPtr screen = navigator.showScreen(id);
    logger.debug("Disabling mouse interactions on new screen : {0}", id);
    screen->setTouchable(false);
    screen->after(Screens::transitionDuration(), [&shown = *screen, id] {
        // A screen that was left before it had slid in stays disabled while it slides away: its back button would
        // go back once more, from the screen before. So does one held while the next waits for its coins.
        if (Screens::navigator->activeScreen().get() != &shown || isHeld(shown))
            return;
        logger.debug("Screen transition complete, re-enabling mouse interactions on new screen : {0}", id);
        shown.setTouchable(true);
    });
}

void ScreenManager::logChain(const QString& prefix) const
{
    logger.info("{0}{1}", prefix, getPrintableScreenChain());
}

QString ScreenManager::getPrintableScreenChain() const
{
    QStringList links;
    // The number of links so far equals the position of the entry being added, which puts the
    // brackets on the current one, as in A -> [B] -> NextManager.
    for (const Entry& entry : chain_)
        links << (links.size() == currentScreenIndex_ ? '[' + entry->toString() + ']' : entry->toString());
    if (!nextManagerName_.isEmpty())
        links << nextManagerName_;
    return links.join(" -> ");
}

QString ScreenManager::toString() const
{
    return '<' + className_ + (AppParams::PRESET.DISPLAY_SCREEN_CHAINS ? '[' + getPrintableScreenChain() + ']' : "")
        + '>';
}

} // namespace brivio
