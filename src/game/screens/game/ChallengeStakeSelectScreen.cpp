/*
 * Lets the player choose a stake with a slider and creates the challenge on the theme received as
 * input. initialize() lays the screen out around the centred slider, and onOk() checks the coins
 * before it asks the backend. While a request runs, isCreating_ blocks another, and only a failure
 * lifts it, since success moves on to the play screen.
 */
#include "game/screens/game/ChallengeStakeSelectScreen.h"

#include "game/analytics/Analytics.h"
#include "game/assets/Assets.h"
#include "game/backend/Config.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/CoinsAssetDisplayer.h"
#include "game/controls/store/Shops.h"
#include "game/controls/theme/ThemePicker.h"
#include "game/data/Challenges.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/localization/getLS.h"
#include "game/model/ChallengeGame.h"
#include "game/screens/managers/HomeScreenManager.h"
#include "game/theme/AppTheme.h"
#include "game/theme/LabelsTheme.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ChallengeStakeSelectScreen"};

/// Design pixels on each side of the line under the slider.
constexpr double NOTE_MARGIN = 40;

} // namespace

ChallengeStakeSelectScreen::ChallengeStakeSelectScreen()
    : HeadedScreen(getLS("CHALLENGE_TITLE"))
{
}

void ChallengeStakeSelectScreen::initialize()
{
    HeadedScreen::initialize();
    // Both checks come before any control is built, since the note below reads the theme's name
    // and onOk() reads the player's coins.
    if (!GameData::player)
        throw Error("No current user !");
    if (!theme)
        throw Error("No theme selected !");
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
    stakeSelector_ =
        make<StakeSelector>(display::Animator::global(), Config::getInts(ChallengeGame::STAKES),
                            Config::getInts(ChallengeGame::STAKES_STEPS), Config::getInt(ChallengeGame::DEFAULT_STAKE));
    coins_ = make<CoinsAssetDisplayer>(CoinsDisplayOptions{.isShopButton = true});

    setLayout(ui::AnchorLayout{});
    const double sides = dp(AppTheme::DEFAULT_PADDING);
    // The slider is placed first because the areas above and below are anchored to it.
    addAnchored(stakeSelector_, {.right = sides, .left = sides, .verticalCenter = 0});
    const auto band =
        ControlFactory::getAnchorGroup({{coins_, {.top = dp(COINS_PADDING_TOP), .right = 0}},
                                        {AppAssets::getFixed("StakeSelectorTitle", false), ui::Anchors::centered()}},
                                       Clip::Off);
    // The band fills the room from the top of the screen down to the slider, so the title is
    // centred in that room and not on the screen.
    addAnchored(band, {.top = 0, .right = sides, .bottom = 0, .left = sides, .bottomAnchor = stakeSelector_});
    const double marginH = dp(CREATE_CHALLENGE_MARGIN_H);
    const auto ok =
        ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::GREEN, bind(&ChallengeStakeSelectScreen::onOk));
    addAnchored(ok, {.right = marginH, .bottom = dp(CREATE_CHALLENGE_MARGIN_V), .left = marginH});
    // What the slider decides, in the room between it and the button.
    const auto note =
        ControlFactory::getLabel(getLS("CHALLENGE_STAKE_NOTE", theme->name), LabelsTheme::SCREEN_NOTE, WordWrap::On);
    // The group spans the room between slider and button, and the label is centred in it, so a
    // text of one line or of several stays in the middle.
    addAnchored(ControlFactory::getAnchorGroup({{note, {.right = 0, .left = 0, .verticalCenter = 0}}}, Clip::Off),
                {.top = 0,
                 .right = dp(NOTE_MARGIN),
                 .bottom = 0,
                 .left = dp(NOTE_MARGIN),
                 .topAnchor = stakeSelector_,
                 .bottomAnchor = ok});
}

void ChallengeStakeSelectScreen::onOk()
{
    // A second tap before the answer would otherwise create, and stake coins on, a second
    // challenge.
    if (isCreating_)
        return;
    const int stake = stakeSelector_->stake();
    if (!GameData::hasEnoughCoins(stake)) {
        logger.info("Player wants to bet {0} but only has {1} coins !", stake, GameData::player->coins);
        Analytics::currentWhereProperty = "Challenges";
        return Shops::showNotEnoughCoinsAlert();
    }
    logger.info("Create a challenge : {0} coins on {1} ...", stake, theme);
    isCreating_ = true;
    auto wait = LoadingDialog::waitFor(*this);
    // Kept apart from the error handler below because it alone needs the screen.
    const auto onScreen = bind([this] { isCreating_ = false; });
    Challenges::create(
        theme, stake,
        [picker = themePicker, wait](const Ref<ChallengeGame>& challenge) mutable {
            logger.info("Challenge created successfully : {0}", challenge);
            if (picker)
                picker->generateNewThemesList();
            logger.info("Moving to PlayScreen ...");
            wait.release();
            // The player is taken to the challenge only if the home flow is still the current one;
            // otherwise the challenge stays created and nothing opens.
            if (auto* home = ScreenManager::currentAs<HomeScreenManager>())
                home->goPlayChallenge(challenge);
        },
        [onScreen, wait](const Ref<BackendError>& error) {
            // The lock is lifted before the error is handled, so that the player can try again
            // with the same or another stake.
            onScreen();
            AppError::getHandler({.settle = wait.releaser()})(error);
        });
}

} // namespace brivio
