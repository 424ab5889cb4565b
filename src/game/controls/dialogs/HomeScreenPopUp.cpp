/*
 * Schedules the prompts of the home screen. Registered kinds wait in one file-wide Schedule;
 * displayNext() queues those whose conditions hold, takes the best off the queue and runs its
 * displayer. The queue and the count of returns without a pop-up carry over between calls. init()
 * has to run first if interstitial adverts are to hold prompts back.
 */
#include "game/controls/dialogs/HomeScreenPopUp.h"

#include "game/App.h"
#include "game/controls/social/ticketrequest/TicketRequestManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"HomeScreenPopUp"};

struct Schedule {
    std::vector<HomeScreenPopUp> popUps;
    std::vector<HomeScreenPopUp> displayQueue;
    bool isPopupDisplayed = false;
    int consecutiveNoPopUpHomeScreens = 0;
    bool waitForAdComplete = false;
    /// The completion of the last call made during the advert.
    std::optional<Callback> parkedCall;
} schedule;

void advertBegan()
{
    schedule.waitForAdComplete = true;
}

void advertEnded()
{
    // Lowered before the parked call is resumed, or displayNext() would park it again. The
    // optional tells no waiting call from one whose completion is empty.
    schedule.waitForAdComplete = false;
    if (const auto onComplete = std::exchange(schedule.parkedCall, {}))
        HomeScreenPopUp::displayNext(*onComplete);
}

void queueDueKinds(const QStringList& restrictToType)
{
    for (const HomeScreenPopUp& kind : schedule.popUps) {
        if (!kind.canBeShownWithoutPlay && !HomeScreenPopUp::gamePlayedBefore)
            continue;
        // Run before the other tests, so the condition is evaluated even for a kind already queued
        // or left out by the list.
        const bool shouldShowPopUp = kind.displayConditionsUpdater();
        const bool isQueued = std::ranges::count(schedule.displayQueue, kind.type, &HomeScreenPopUp::type) > 0;
        if (shouldShowPopUp && !isQueued && (restrictToType.isEmpty() || restrictToType.contains(kind.type)))
            schedule.displayQueue.push_back(kind);
    }
}

std::optional<HomeScreenPopUp> takeBestKind()
{
    // The smallest minimum wins, then the highest priority, which is negated for that. A kind with
    // minimum 0 and priority 1 beats one with 3 and 9; at equal minimums, priority 5 beats 2
    // because -5 is less than -2.
    const auto best = std::ranges::min_element(schedule.displayQueue, std::less(), [](const HomeScreenPopUp& kind) {
        return std::pair(kind.minNoPopUpDisplayBefore, -kind.priority);
    });
    if (best == schedule.displayQueue.end())
        return {};
    // The count already includes the present return. With a minimum of 2, the second return is
    // refused (2 >= 2) and the third passes. The best has the lowest minimum, so when it is
    // refused no other queued kind could pass.
    if (best->minNoPopUpDisplayBefore > 0 && best->minNoPopUpDisplayBefore >= schedule.consecutiveNoPopUpHomeScreens) {
        logger.info("{0} requires {1} home screens without a pop-up, and only {2} have passed.", best->type,
                    best->minNoPopUpDisplayBefore, schedule.consecutiveNoPopUpHomeScreens - 1);
        return {};
    }
    // Copied before the erase, which invalidates the iterator.
    const HomeScreenPopUp kind = *best;
    schedule.displayQueue.erase(best);
    return kind;
}

} // namespace

void HomeScreenPopUp::init()
{
    App::addEventListener(AppEvent::INTERSTITIAL_DISPLAYED, advertBegan);
    App::addEventListener(AppEvent::INTERSTITIAL_SHOWN, advertBegan);
    App::addEventListener(AppEvent::INTERSTITIAL_CLOSED, advertEnded);
    App::addEventListener(AppEvent::INTERSTITIAL_CANCELLED, advertEnded);
    App::addEventListener(AppEvent::INTERSTITIAL_FAILED, advertEnded);
}

void HomeScreenPopUp::registerKind(HomeScreenPopUp kind)
{
    // Both functions are later called without a test, so a kind lacking one is rejected here.
    if (!kind.displayConditionsUpdater)
        throw Error(kind.type + " -> no registered displayConditionsUpdater function !");
    if (!kind.displayer)
        throw Error(kind.type + " -> no registered displayer !");
    schedule.popUps.push_back(std::move(kind));
}

void HomeScreenPopUp::displayNext(Callback onComplete, const QStringList& restrictToType)
{
    if (schedule.waitForAdComplete) {
        schedule.parkedCall = std::move(onComplete);
        return;
    }
    // Has to come before gamePlayedBefore is cleared below, as it reads that flag.
    queueDueKinds(restrictToType);
    if (TicketRequestManager::isReadyToDisplayTicketDialog)
        TicketRequestManager::firstAppLaunched();
    firstDisplayNext = false;
    if (std::exchange(gamePlayedBefore, false))
        ++schedule.consecutiveNoPopUpHomeScreens;

    const auto kind = takeBestKind();
    if (!kind)
        return callIfSet(onComplete);
    logger.info("Displaying {0}", kind->type);
    // Set before the displayer runs, since that may report its end at once; set afterwards, the
    // mark would stay up.
    schedule.isPopupDisplayed = true;
    schedule.consecutiveNoPopUpHomeScreens = 0;
    kind->displayer([onComplete = std::move(onComplete)] {
        clearDisplayedMark();
        callIfSet(onComplete);
    });
}

void HomeScreenPopUp::reset()
{
    // The registered kinds stay, as does a call parked during an advert.
    schedule.displayQueue.clear();
    schedule.consecutiveNoPopUpHomeScreens = 0;
}

bool HomeScreenPopUp::isPopupDisplayed()
{
    return schedule.isPopupDisplayed;
}

void HomeScreenPopUp::clearDisplayedMark()
{
    schedule.isPopupDisplayed = false;
}

} // namespace brivio
