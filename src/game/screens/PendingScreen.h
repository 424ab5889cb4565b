/*
 * Accepts the data of several flows by deriving from their input structs at once, though it reads
 * none of the fields, and shows only a title and its own screen ID.
 */
#pragma once

#include "game/controls/HeadedScreen.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/screens/ScreenInputs.h"
#include "game/start/SplashScreen.h"

namespace brivio {

/// PLACEHOLDER: stands in for the screens that are not built yet, and takes any screen's inputs.
class PendingScreen : public HeadedScreen,
                      public UsernameInputs,
                      public ProfileInputs,
                      public ChatInputs,
                      public HeadsUpThemePickerInputs,
                      public StakeSelectInputs,
                      public GameInputs,
                      public TournamentFriendJostledInputs,
                      public RankingFriendJostledInputs,
                      public WeekMedalsInputs {
private:
    void initialize() override
    {
        HeadedScreen::initialize();
        // A flow may open on this screen, and the splash would otherwise go on covering it.
        SplashScreen::hide();
        setTitle("Placeholder");
        setLayout(ui::VerticalLayout{.verticalAlign = Align::Middle});
        // The ID is what tells apart the screens that share this class.
        addChild(ControlFactory::getLabel(screenID(), LabelsTheme::HOOK));
    }
};

} // namespace brivio
