/*
 * Lets the player compose an avatar, with the editor in the middle, a live preview above it and
 * the save button below. A premium player's avatar is sent at once. Anyone else needs a free
 * avatar token and goes through a video first: fetch it, show the pop-up, play it, then spend the
 * token and send. Two flags hold the state between these callbacks: waitsForVideo_ while a video
 * is being fetched, and watchesVideo_ while one plays. Both paths meet in sendAvatar(), and a
 * successful save leaves the screen backwards.
 */
#include "game/screens/avatar/CustomizeAvatarScreen.h"

#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/cache/Cache.h"
#include "game/controls/dialogs/FreeAvatarPopup.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/controls/player/AvatarEditor.h"
#include "game/controls/player/AvatarEditorDisplayer.h"
#include "game/data/Account.h"
#include "game/data/GameData.h"
#include "game/errors/AppError.h"
#include "game/event/AppEvent.h"
#include "game/localization/getLS.h"
#include "game/model/Player.h"
#include "game/screens/managers/ScreenManager.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"CustomizeAvatarScreen"};

/// Design pixels.
constexpr double SIDE_MARGIN = 115;

/// In the middle of the room that it is anchored to, which does not clip.
Ptr<AnchorGroup> centredIn(ui::ObjectPtr content)
{
    return ControlFactory::getAnchorGroup({{std::move(content), ui::Anchors::centered()}}, Clip::Off);
}

} // namespace

CustomizeAvatarScreen::CustomizeAvatarScreen()
    : HeadedScreen(getLS("CREATE_AVATAR_SCREEN_TITLE"))
{
    setLayout(ui::AnchorLayout());
    setScrollPolicies(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off);
}

// Called only on the free path, so a premium player's save leaves the tokens alone.
void CustomizeAvatarScreen::useFreeAvatarToken()
{
    Player& player = GameData::requirePlayer();
    --player.freeAvatarToken;
    Cache::popupDisplayCache.put({});
    logger.info("Used a free avatar token, {0} left.", player.freeAvatarToken);
}

void CustomizeAvatarScreen::initialize()
{
    HeadedScreen::initialize();
    preview_ = make<AvatarEditorDisplayer>();
    editor_ = make<AvatarEditor>(GameData::player);
    // Each change in the editor goes straight to the preview, part by part; nothing is sent until
    // the player saves.
    editor_->onFaceChange = [this](int part) { preview_->setFace(part); };
    editor_->onHairChange = [this](int part) { preview_->setHair(part); };
    editor_->onEyesChange = [this](int part) { preview_->setEyes(part); };
    editor_->onMouthChange = [this](int part) { preview_->setMouth(part); };
    editor_->onAccessoryChange = [this](int part) { preview_->setAccessory(part); };
    // Has to come before the avatar is read below, as it adds and validates the editor.
    addContent();
    // A cancelled video reports no end: the screen is the player's again.
    App::addEventListener(AppEvent::INTERSTITIAL_CANCELLED, this, [this] { watchesVideo_ = false; });

    // Only now does the record show what set-up has made of a missing hair or mouth.
    const Player& player = *GameData::player;
    preview_->setFace(player.avatar.face);
    preview_->setHair(player.avatar.hair);
    preview_->setMouth(player.avatar.mouth);
    preview_->setEyes(player.avatar.eyes);
    preview_->setAccessory(player.avatar.accessory);

    // Fetches a video ahead of time, so that one may be ready when the player saves. It is skipped
    // without a token, since the video belongs to the free path, and when one can already be
    // shown.
    if (GameData::hasFreeAvatarCustomizationToken() && !Ads::ensureCanShowIncentiveInterstitial())
        Ads::fetchNextIncentiveInterstitial();
}

void CustomizeAvatarScreen::addContent()
{
    addAnchored(editor_, {.right = dp(SIDE_MARGIN), .left = dp(SIDE_MARGIN), .verticalCenter = 0});
    // Validated at once rather than at the next layout pass, so that the editor is set up by the
    // time initialize() copies the avatar into the preview.
    editor_->validate();
    // The preview's room reaches from the top of the screen to the editor, and the save button's
    // from the editor to the bottom. Each is centred in its own room, so both follow the editor's
    // height.
    addAnchored(centredIn(preview_), {.top = 0, .right = 0, .bottom = 0, .left = 0, .bottomAnchor = editor_});
    const auto save = ControlFactory::getButton(getLS("CREATE_AVATAR_SAVE_BTN"), ButtonsTheme::BLUE_BIG,
                                                bind(&CustomizeAvatarScreen::saveCustomAvatar));
    addAnchored(ControlFactory::getAnchorGroup(
                    {{save, {.right = dp(SIDE_MARGIN), .left = dp(SIDE_MARGIN), .verticalCenter = 0}}}, Clip::Off),
                {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = editor_});
}

void CustomizeAvatarScreen::saveCustomAvatar()
{
    // Premium is tested first, so a premium player who also holds a token sees no video and keeps
    // the token.
    if (GameData::requirePlayer().isPremium) {
        loading_ = LoadingDialog::waitFor(*this);
        return sendAvatar();
    }
    if (GameData::hasFreeAvatarCustomizationToken())
        return onFreeAvatarSave();
    // Neither premium nor a free avatar to spend: the button does nothing.
}

// Sets the fetch against a timer. Whichever comes first finds waitsForVideo_ true and clears it,
// and the other then finds it false and returns, so only one of them carries the save on.
void CustomizeAvatarScreen::onFreeAvatarSave()
{
    loading_ = LoadingDialog::waitFor(*this);
    waitsForVideo_ = true;
    // A timer left from an earlier attempt is stopped before the new one takes its place, so that
    // it cannot cut this wait short.
    timeout.stop();
    timeout = after(TIMEOUT_SAVE_INTERSTITIAL, &CustomizeAvatarScreen::onTimeout);
    // A video that is ready takes the same route as a fetched one, which stops the timer and ends
    // the wait.
    if (Ads::ensureCanShowIncentiveInterstitial())
        return onInterstitialFetched();
    Ads::fetchNextIncentiveInterstitial(bind(&CustomizeAvatarScreen::onInterstitialFetched));
}

void CustomizeAvatarScreen::onInterstitialFetched()
{
    // The exchange returns the old value and clears the flag in one step. A video that arrives
    // after the timeout gets false here and opens no pop-up.
    if (!std::exchange(waitsForVideo_, false))
        return;
    timeout.stop();
    // The loading dialog goes before the pop-up appears, because the pop-up needs an answer from
    // the player.
    loading_.release();
    FreeAvatarPopup::show(bind(&CustomizeAvatarScreen::getShowIncentiveInterstitial));
}

void CustomizeAvatarScreen::onTimeout()
{
    if (!std::exchange(waitsForVideo_, false))
        return;
    logger.info("No video came in time: saving the free avatar without one.");
    // Continues as if a video had been watched: the token is spent and the avatar is sent, so a
    // lack of videos does not cost the player the save.
    onIncentiveInterstitialWatched();
}

void CustomizeAvatarScreen::getShowIncentiveInterstitial()
{
    // Set before the video starts, so the back key is held off from the first moment. The end of
    // the video or its cancellation clears it.
    watchesVideo_ = true;
    Ads::showIncentiveInterstitial(bind(&CustomizeAvatarScreen::onIncentiveInterstitialWatched));
}

void CustomizeAvatarScreen::onIncentiveInterstitialWatched()
{
    watchesVideo_ = false;
    useFreeAvatarToken();
    loading_ = LoadingDialog::waitFor(*this);
    sendAvatar();
}

// Expects loading_ to hold a running wait, which both callers start just before. On failure the
// error handler releases it and the player stays on the screen with the edits in place.
void CustomizeAvatarScreen::sendAvatar()
{
    Account::setCustomAvatar(editor_->getUpdatedPlayer(), bind(&CustomizeAvatarScreen::onAvatarSaved),
                             AppError::getHandler({.settle = loading_.releaser()}));
}

void CustomizeAvatarScreen::onAvatarSaved()
{
    editor_->getUpdatedPlayer();
    // The avatars are refreshed before the move, so the screen returned to already shows the new
    // one.
    Avatar::updateAllAvatars();
    loading_.release();
    ScreenManager::moveFrom(*this, ScreenManager::Step::Back);
}

void CustomizeAvatarScreen::backButtonTriggered()
{
    // The device's back key gets past the loading dialog, the pop-up and the closing video, but a save under way is
    // seen through.
    if (LoadingDialog::isShown() || FreeAvatarPopup::isShown() || watchesVideo_)
        return;
    // Undoes the edits before leaving, so that choices that were not saved do not stay on the
    // player.
    editor_->restoreInitialAvatar();
    HeadedScreen::backButtonTriggered();
}

} // namespace brivio
