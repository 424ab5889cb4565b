/*
 * Two theme pickers that differ in what follows a pick. The heads-up one makes sure of the tickets
 * first, through the tickets window when they fall short, then asks the backend for a game and
 * hands it to the flow that is current when the answer comes. The challenge one waits a moment and
 * passes theme and picker on to the choice of the stake. Both turn away a second pick while the
 * first is under way.
 */
#include "game/screens/game/ThemePickerScreens.h"

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/player/TicketsAssetDisplayer.h"
#include "game/controls/store/TicketsWindow.h"
#include "game/data/GameData.h"
#include "game/data/HeadsUps.h"
#include "game/errors/AppError.h"
#include "game/model/HeadsUpGame.h"
#include "game/screens/managers/HeadsUpScreenManager.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger headsUpLogger{"HeadsUpThemePickerScreen"};
const runtime::Logger challengeLogger{"ChallengeThemePickerScreen"};

} // namespace

ui::ControlPtr HeadsUpThemePickerScreen::makeResourcesDisplayer()
{
    // Under another flow the null leaves the top left empty, and tickets_ stays unset.
    if (!ScreenManager::currentAs<HeadsUpScreenManager>())
        return nullptr;
    tickets_ = make<TicketsAssetDisplayer>(TicketsDisplayOptions{.isShopButton = true});
    tickets_->updateCountdown();
    return tickets_;
}

void HeadsUpThemePickerScreen::onThemeSelected(const Ref<Theme>& theme)
{
    // Until the tickets window or the backend has answered, a second tap on the row does nothing.
    if (isCreating_)
        return;
    loading_ = LoadingDialog::waitFor(*this);
    ThemePickerScreen::onThemeSelected(theme);
    // No game exists yet, so a default-made one tells the fee.
    const int fee = HeadsUpGame().getFee();
    if (GameData::hasEnoughTickets(fee))
        return createGame(theme);
    // The window may stay open for long, so the wait ends before it shows, and isCreating_ keeps
    // further picks out instead.
    loading_.release();
    isCreating_ = true;
    // Closed with enough tickets, the window leads on to the game without showing the wait again.
    TicketsWindow::show(fee, bind([this, theme] { createGame(theme); }), bind([this] {
                            isCreating_ = false;
                            if (ScreenManager::currentAs<HeadsUpScreenManager>())
                                leaveForHome();
                        }));
}

void HeadsUpThemePickerScreen::createGame(const Ref<Theme>& theme)
{
    isCreating_ = true;
    headsUpLogger.info("Creating a new Game for theme {0} ...", theme);
    const auto onScreen = bind(&HeadsUpThemePickerScreen::gameCreated);
    // The lambda releases its own copy of the wait, not the screen's member, and only after the
    // game has been handed over, so the wait covers that step too.
    const auto succeeded = [onScreen, wait = loading_](const Ref<HeadsUpGame>& game) mutable {
        headsUpLogger.info("Game created successfully : {0}", game);
        onScreen(game);
        wait.release();
    };
    const FailureCallback failed = [settle = loading_.releaser()](const Ref<BackendError>& error) {
        headsUpLogger.warn("Game creation failed : {0}", error);
        AppError::getHandler({.switchToScreenManager = make<HomeScreenManager>(), .settle = settle})(error);
    };
    HeadsUps::create({.socialId = opponentFbId, .playerId = opponentId}, theme, succeeded, failed);
    // Runs as soon as the request is sent, whatever its outcome will be.
    themePicker()->generateNewThemesList();
}

void HeadsUpThemePickerScreen::gameCreated(const Ref<HeadsUpGame>& game)
{
    createdGame_ = game;
    // The home flow is given the game itself, the heads-up flow only the news that there is one.
    if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
        home->goPlayHeadsUpGame(game);
    else if (auto* series = ScreenManager::currentAs<HeadsUpScreenManager>())
        series->nextGameCreated();
}

void HeadsUpThemePickerScreen::leaveForHome()
{
    ScreenManager::switchTo<HomeScreenManager>();
}

void ChallengeThemePickerScreen::onThemeSelected(const Ref<Theme>& theme)
{
    if (pendingMove_.isRunning())
        return;
    ThemePickerScreen::onThemeSelected(theme);
    challengeLogger.info("Moving on to StakeSelectScreen in {0}s ...", THEME_SELECTED_DELAY);
    loading_ = LoadingDialog::waitFor(*this);
    pendingMove_ = after(THEME_SELECTED_DELAY, [this, theme] {
        loading_.release();
        ScreenManager::flow<HomeScreenManager>().onStakeSelect({.theme = theme, .themePicker = themePicker()});
    });
}

} // namespace brivio
