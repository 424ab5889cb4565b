#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class ScreenManager;

struct FailureHandling {
    /// A text key, shown in place of the error's own.
    QString customErrorMessage;
    bool displayError = true;
    /// The flow that takes over once the alert is closed, or at once when none is shown.
    std::shared_ptr<ScreenManager> switchToScreenManager;
    /// Runs first: ends what waited for the answer, such as a loading wait (LoadingDialog::Wait::releaser).
    Callback settle;
};

/// An error that, when nobody catches it, sends the player to another flow: home unless one is given.
class AppError : public Error {
public:
    explicit AppError(const QString& message, std::shared_ptr<ScreenManager> screenManager = {});

    /// The standard failure callback: logs, hides the loading dialog and shows the error in an alert.
    [[nodiscard]] static FailureCallback getHandler(FailureHandling handling = {});
    /// For runtime::setUncaughtErrorHandler.
    static void uncaughtErrorHandler(const std::exception& error);

private:
    std::shared_ptr<ScreenManager> screenManager_;
};

} // namespace brivio
