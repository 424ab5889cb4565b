/*
 * Shows the maintenance message while polling the backend, and leads the player out once it is
 * available again. Each poll that still reports maintenance updates the message and schedules the
 * next. When the backend answers, the updates are processed, the version is checked, and only then
 * does the maintenance end, with a switch to the home or the login flow. The screen itself just
 * lays out the texts, with the mascot and a plate behind them.
 */
#include "game/screens/MaintenanceScreen.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/logo/Mascot.h"
#include "game/data/GameData.h"
#include "game/data/VersionChecker.h"
#include "game/model/AppUpdateResult.h"
#include "game/screens/SplashScreen.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "platform/runtime/Logger.h"
#include "platform/ui/PopUps.h"

namespace brivio {

namespace {

const runtime::Logger logger{"MaintenanceScreen"};

// In seconds, counted from the end of one check to the start of the next, so slow answers do not
// make checks overlap.
constexpr int POLL_INTERVAL = 5;
constexpr double MASCOT_RAYS = 2.2;
constexpr double MASCOT_GAP = 30;
// The white texts stand on the light around the mascot: a deep-blue plate under them keeps them legible.
constexpr double PLATE_ALPHA = 0.7;
constexpr QSizeF PLATE_PADDING{24, 16};

using ShowMessage = std::function<void(const QString&)>;

void leaveMaintenance()
{
    logger.info("Maintenance is over and the version is still valid, exiting maintenance ...");
    // The maintenance state ends before the switch, so the next flow does not start inside it.
    GameData::exitMaintenance();
    // A player already loaded goes straight to the home flow; without one, the login flow takes
    // over.
    if (GameData::player) {
        logger.info("Redirecting to the home screen ...");
        ScreenManager::switchTo<HomeScreenManager>();
    } else {
        logger.info("Redirecting to the welcome screen ...");
        ScreenManager::switchTo<LoginScreenManager>();
    }
}

void serverIsBack()
{
    logger.info("Server's maintenance is over. Processing app udpates ...");
}

void updatesProcessed()
{
    logger.info("Updates processed, checking version ...");
    // leaveMaintenance() is handed over as a callback and not called here, so the game stays in
    // maintenance until the version check lets it go on.
    VersionChecker::checkVersion(leaveMaintenance);
}

/// The polling outlives the screen: only it can end the maintenance, whatever flow has taken over.
void schedulePoll(const ShowMessage& showMessage)
{
    logger.info("Polling server's availability in {0} seconds ...", POLL_INTERVAL);
    display::after(POLL_INTERVAL, runtime::forever(), [showMessage] {
        logger.info("Checking for server availability ...");
        GameData::loadMaintenanceUpdate(serverIsBack, updatesProcessed, [showMessage](const Ref<BackendError>& error) {
            if (error->code != BackendError::SERVER_MAINTENANCE)
                return logger.info("Unexpected error code : {0}", error);
            // An error without data gives an empty text, which clears the message shown before.
            showMessage(error->errorData.isNull() ? QString() : error->errorData.toString());
            logger.info("Server is still unavailable.");
            schedulePoll(showMessage);
        });
    });
}

} // namespace

MaintenanceScreen::MaintenanceScreen()
    : HeadedScreen("Maintenance")
{
}

void MaintenanceScreen::initialize()
{
    HeadedScreen::initialize();
    SplashScreen::hide();
    setLayout(ui::VerticalLayout{.gap = 10_dp, .horizontalAlign = Align::Center, .verticalAlign = Align::Middle});
    // Behind the texts and outside their layout, which stays the message, a gap and the request to wait.
    mascot_ = addChildAt(make<Mascot>("MaintenanceLemonSymbol", MASCOT_RAYS), 0);
    mascot_->setIncludeInLayout(false);
    // Index 1 places the plate over the mascot and under the texts, which are added after it.
    plate_ = addChildAt(make<ui::Control>(), 1);
    plate_->setBackground(AppAssets::getScale9("TournamentTicketsCountDownBG"));
    plate_->setIncludeInLayout(false);
    plate_->setAlpha(PLATE_ALPHA);
    const auto label = addChild(ControlFactory::getLabel(message, LabelsTheme::MAINTENANCE_MESSAGE, WordWrap::On));
    message_ = label;
    addChild(ControlFactory::getSpacer({.height = 40}));
    waiting_ =
        addChild(ControlFactory::getLabel("Merci de patienter ...", LabelsTheme::MAINTENANCE_MESSAGE, WordWrap::On));
    // The polling receives just a way to set the label's text, and does not need the screen
    // itself.
    schedulePoll(label->bind(&ui::Label::setText));
}

void MaintenanceScreen::arrange()
{
    // The base class has to place the texts first, because the mascot and the plate are positioned
    // from their bounds.
    HeadedScreen::arrange();
    // Above the message, where the room allows it.
    mascot_->validate();
    // At a scale of 1, a message at y 400 and a mascot 200 high give 400 - 30 - 200 = 170, which
    // fits. With the message at 200 the result is -30, and the mascot is hidden so that it is not
    // cut off at the top.
    const double top = message_->y() - dp(MASCOT_GAP) - mascot_->height();
    mascot_->setVisible(top >= 0);
    mascot_->setPosition(std::round(message_->x() + (message_->width() - mascot_->width()) / 2), std::round(top));
    // Spans the message, the spacer between and the request to wait, so one plate lies under both
    // texts and follows a message of any length.
    const QRectF texts = message_->bounds().united(waiting_->bounds());
    // The padding is added on both sides: at a scale of 1, texts of 300 by 120 at (100, 400) get a
    // plate of 348 by 152 at (76, 384).
    const QRectF plate = texts.adjusted(-dp(PLATE_PADDING.width()), -dp(PLATE_PADDING.height()),
                                        dp(PLATE_PADDING.width()), dp(PLATE_PADDING.height()));
    plate_->setPosition(std::round(plate.x()), std::round(plate.y()));
    plate_->setSize(std::round(plate.width()), std::round(plate.height()));
}

void MaintenanceScreen::transitionComplete()
{
    HeadedScreen::transitionComplete();
    const ui::Objects popUps = ui::PopUps::all();
    // Pop-ups left from the earlier flow would cover this screen. They are dismissed from last to
    // first, over a copy of the list, so that removing one does not disturb the walk.
    std::for_each(popUps.rbegin(), popUps.rend(), ui::PopUps::dismiss);
}

} // namespace brivio
