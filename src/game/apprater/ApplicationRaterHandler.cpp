/*
 * Counts won games in the rating kit and, once its conditions are met, shows the dialog and
 * handles the answer. The first registerSignificantEvent() sets the kit up, so canShowAppRater()
 * refuses until then. display() parks the caller's callback in a file-wide variable, and the
 * listeners for rate, later and decline lead to complete(), which runs it.
 */
#include "game/apprater/ApplicationRaterHandler.h"

#include "game/AppParams.h"
#include "game/analytics/Analytics.h"
#include "game/backend/Config.h"
#include "game/data/AppleValidation.h"
#include "game/data/GameData.h"
#include "game/data/VersionChecker.h"
#include "game/event/ScreenReactions.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/service/AppService.h"
#include "game/settings/Deployment.h"
#include "game/settings/WebServices.h"
#include "platform/kits/RatingKit.h"
#include "platform/runtime/Logger.h"

namespace brivio {

using kits::RatingKit;

namespace {

const runtime::Logger logger{"ApplicationRaterHandler"};

bool isInitialized = false;
Callback onRateDialogComplete;

RatingKit& kit()
{
    return RatingKit::instance();
}

void complete()
{
    // The stored callback is cleared before it runs, so it runs once at most and may itself call
    // display() without losing the new callback.
    callIfSet(std::exchange(onRateDialogComplete, {}));
}

void onRate()
{
    logger.info("The player chose to rate.");
    // Signed out, or this version already rated: no coins and no thanks, but the caller still
    // continues. The player is read only after the sign-in check.
    if (!GameData::isSignedIn() || GameData::player->hasRatedVersion(*AppParams::VERSION()))
        return complete();
    AppService::giveBonusCoinsForRating(AppParams::VERSION());
    const int coins = Config::getInt(ApplicationRaterHandler::COINS_FOR_RATING);
    GameData::addCoins(coins);
    Analytics::ratedApp();
    // The thanks screen receives complete(), so the caller's callback waits until that screen runs
    // it.
    ScreenReactions::get().showRatingThanks(coins, complete);
}

void onLater()
{
    logger.info("The player chose to rate later.");
    kit().reset();
    // Choosing later raises the wait from 3 won games to 10.
    kit().settings.significantEventsUntilPrompt = ApplicationRaterHandler::GAMES_BEFORE_RATE_LATER;
    complete();
}

void onDecline()
{
    logger.info("The player declined to rate.");
    complete();
}

void configureKit()
{
    kit().addEventListener(RatingKit::DIALOG_DISPLAYED, runtime::forever(), Analytics::displayedAppRater);
    kit().addEventListener(RatingKit::SELECTED_RATE, runtime::forever(), onRate);
    kit().addEventListener(RatingKit::SELECTED_LATER, runtime::forever(), onLater);
    kit().addEventListener(RatingKit::SELECTED_DECLINE, runtime::forever(), onDecline);
    // The message is not set here: it names the coins, which display() reads afresh from the
    // config.
    kit().settings = {
        .storeUrl = WebServices::appStore(),
        .iosAppId = Deployment::current().appIdIos,
        .androidAppId = Deployment::current().appIdAndroid,
        .significantEventsUntilPrompt = ApplicationRaterHandler::GAMES_BEFORE_RATE,
        .title = getLS("APPRATER_TITLE"),
        .rateLabel = getLS("APPRATER_RATE"),
        .declineLabel = getLS("APPRATER_DECLINE"),
        .laterLabel = getLS("APPRATER_LATER"),
    };
}

void start()
{
    if (VersionChecker::hasClearedCacheOnNewVersion()) {
        logger.info("This is the first launch of a newer version, resetting application rater event count ...");
        kit().reset();
    }
    if (RatingKit::isSupported())
        configureKit();
    else
        logger.info("Application rater is not supported.");
}

} // namespace

void ApplicationRaterHandler::registerSignificantEvent()
{
    // The flag is set before start() runs, so the setup with its listeners happens once per
    // launch.
    if (!std::exchange(isInitialized, true))
        start();
    if (RatingKit::isSupported())
        kit().userDidSignificantEvent();
}

bool ApplicationRaterHandler::canShowAppRater()
{
    if (AppleValidation::isInValidation() || !isInitialized || !RatingKit::isSupported() || !kit().hasMetConditions())
        return false;
    logger.info("ApplicationRater conditions are met.");
    return true;
}

void ApplicationRaterHandler::display(Callback onComplete)
{
    logger.info("Displaying the ApplicationRater ...");
    kit().settings.message = getLS("APPRATER_MESSAGE", Config::getInt(COINS_FOR_RATING));
    // Stored before the dialog opens, so that an answer finds it.
    onRateDialogComplete = std::move(onComplete);
    kit().showRateDialog();
}

} // namespace brivio
