/*
 * Turns failures into log lines, alerts and changes of flow, the last two through ScreenReactions.
 * getHandler() serves the failures that a caller expects, and uncaughtErrorHandler() those that
 * nobody caught.
 */
#include "game/errors/AppError.h"

#include "game/event/ScreenReactions.h"
#include "game/localization/getLS.h"
#include "platform/kits/CrashReporter.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"AppError"};

void handleFailure(const FailureHandling& handling, const Ref<BackendError>& error)
{
    const QString& custom = handling.customErrorMessage;
    if (error)
        logger.error("There was an error : {0}{1}", error, custom.isEmpty() ? "" : "\n\t - custom message : " + custom);
    // Comes before the maintenance check, so that the wait ends even when no alert follows.
    if (handling.settle)
        handling.settle();
    // The maintenance screen has already taken over, and says all there is to say.
    if (error && error->code == BackendError::SERVER_MAINTENANCE)
        return;

    // Holds its own copy of the flow, since the alert may close after this function has returned.
    // Without a flow it does nothing, because showFlow() with null would lead to the home flow.
    const auto switchFlow = [flow = handling.switchToScreenManager] {
        if (flow)
            ScreenReactions::get().showFlow(flow);
    };
    // The custom key wins over the error's message. With neither, the key is empty and the flow
    // changes without an alert.
    const QString key = custom.isEmpty() && error ? error->message() : custom;
    if (handling.displayError && !key.isEmpty())
        ScreenReactions::get().showFailure(getLSMarkup(key), getLS("STD_OUPS"), switchFlow);
    else
        switchFlow();
}

} // namespace

AppError::AppError(const QString& message, std::shared_ptr<ScreenManager> screenManager)
    : Error(message)
    , screenManager_(std::move(screenManager))
{
}

FailureCallback AppError::getHandler(FailureHandling handling)
{
    return std::bind_front(handleFailure, std::move(handling));
}

void AppError::uncaughtErrorHandler(const std::exception& error)
{
    logger.error("Uncaught error : {0}", error);
    kits::CrashReporter::report(error);
    // Only an AppError moves the player. Here a null flow is passed on deliberately, and means
    // home.
    if (const auto* appError = dynamic_cast<const AppError*>(&error)) {
        logger.info("Redirecting user to {0} ...", appError->screenManager_ ? "its flow" : "the home flow");
        ScreenReactions::get().showFlow(appError->screenManager_);
    }
}

} // namespace brivio
