#pragma once

#include "game/screens/HeadedScreen.h"
#include "game/screens/home/HomeTabs.h"
#include "platform/display/Quad.h"
#include "platform/ui/Alert.h"

namespace brivio {

class HighlightDescriptor;
class HighlightOverlay;
class HomeMenu;
class HomePager;
class PlayerDescriptor;
class TutorialHomeChallengesScreen;
class TutorialHomeHeadsUpScreen;
class TutorialHomeTournamentsScreen;

/// The last screen of the tutorial: a copy of the home screen that cannot be touched, shown part by part by six
/// hints. The tour turns the tabs itself, and its last hint ends the tutorial.
class TutorialHomeScreen : public LayoutScreen {
public:
    /// Between a change of tab and the next hint.
    static constexpr double DELAY_BEFORE_HINT = 0.4;

private:
    void initialize() override;
    void buildLayout();
    void changeTab(HomeTab tab);
    /// Changes the tab, and shows the hint a little later.
    void changeTabThen(HomeTab tab, void (TutorialHomeScreen::*hint)());
    void placeInBand(HighlightOverlay& band, double top);
    void popUpHint(const Ptr<ui::Alert>& hint);
    void removeHint();

    void showHint1();
    void showHint2();
    void showHint3();
    void showHint4();
    void showHint5();
    void showHint6();

    Ptr<ui::Button> rankingButton_;
    Ptr<PlayerDescriptor> playerDesc_;
    Ptr<HomeMenu> menu_;
    Ptr<TutorialHomeHeadsUpScreen> headsUpPage_;
    Ptr<TutorialHomeChallengesScreen> challengesPage_;
    Ptr<TutorialHomeTournamentsScreen> tournamentsPage_;
    Ptr<HomePager> pager_;
    Ptr<display::Quad> overlay_;
    Ptr<ui::Alert> hint_;
};

} // namespace brivio
