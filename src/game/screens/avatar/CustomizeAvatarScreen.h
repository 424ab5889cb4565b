#pragma once

#include "game/Design.h"
#include "game/controls/dialogs/LoadingDialog.h"
#include "game/screens/HeadedScreen.h"
#include "platform/display/Animator.h"

namespace brivio {

class AvatarEditor;
class AvatarEditorDisplayer;

/// Edits and saves the signed-in player's avatar. A premium player saves at once; a player with a free avatar to
/// spend watches a video first, or waits a moment for one that does not come. Going back undoes the edits.
class CustomizeAvatarScreen : public HeadedScreen {
public:
    /// Seconds that a free save waits for its video.
    static constexpr double TIMEOUT_SAVE_INTERSTITIAL = 5;

    CustomizeAvatarScreen();

    /// Spends one free avatar, and lets the home screen announce the next one again.
    static void useFreeAvatarToken();

private:
    void initialize() override;
    void backButtonTriggered() override;

    void addContent();
    void saveCustomAvatar();
    void onFreeAvatarSave();
    void onInterstitialFetched();
    void onTimeout();
    void getShowIncentiveInterstitial();
    void onIncentiveInterstitialWatched();
    void sendAvatar();
    void onAvatarSaved();

    Ptr<AvatarEditorDisplayer> preview_;
    Ptr<AvatarEditor> editor_;
    /// A free save waits for its video, which only one of the video and the time-out may end.
    bool waitsForVideo_ = false;
    /// From the video's start until the game hears that it has ended, which comes a moment after it closes.
    bool watchesVideo_ = false;
    LoadingDialog::Wait loading_;
    static inline display::Animation timeout;
};

} // namespace brivio
