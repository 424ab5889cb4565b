#pragma once

#include "game/controls/dialogs/LoadingDialog.h"
#include "game/screens/ScreenInputs.h"
#include "game/screens/game/ThemePickerScreen.h"

namespace brivio {

class TicketsAssetDisplayer;

/// Creates a heads-up on the theme picked, against the opponent given, a social-network friend, or a random one.
class HeadsUpThemePickerScreen : public ThemePickerScreen, public HeadsUpThemePickerInputs {
private:
    [[nodiscard]] ui::ControlPtr makeResourcesDisplayer() override;
    void onThemeSelected(const Ref<Theme>& theme) override;
    void createGame(const Ref<Theme>& theme);
    void gameCreated(const Ref<HeadsUpGame>& game);
    void leaveForHome();

    Ref<HeadsUpGame> createdGame_;
    Ptr<TicketsAssetDisplayer> tickets_;
    /// A pick waits here for the tickets window or the backend; a second one is not taken meanwhile.
    bool isCreating_ = false;
    LoadingDialog::Wait loading_;
};

/// Leads on to the choice of the challenge's stake.
class ChallengeThemePickerScreen : public ThemePickerScreen {
public:
    static constexpr double THEME_SELECTED_DELAY = 0.5;

private:
    void onThemeSelected(const Ref<Theme>& theme) override;

    display::Animation pendingMove_;
    LoadingDialog::Wait loading_;
};

} // namespace brivio
