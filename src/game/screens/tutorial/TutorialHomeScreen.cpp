/*
 * Runs the tour as a chain of hints in which each button's handler clears its own step and starts
 * the next. Hint 1 leads to the challenges tab and hint 2, then the tournaments tab with hints 3
 * and 4, then back to the heads-ups tab with hints 5 and 6. hint_ holds the hint on show, and the
 * highlights and pointers are kept by Tutorial, so a handler must remove them before the next step
 * adds its own. Hints 2 to 4 sit inside a highlight band, 5 and 6 are pop-ups, and the first is a
 * child of the screen.
 */
#include "game/screens/tutorial/TutorialHomeScreen.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/home/HomeMenu.h"
#include "game/controls/home/HomePager.h"
#include "game/controls/player/PlayerDescriptor.h"
#include "game/controls/tournament/ChampionsDisplayer.h"
#include "game/controls/tutorial/HighlightDescriptor.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/effect/StarPopEffect.h"
#include "game/localization/getLS.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/screens/tutorial/TutorialHomePages.h"
#include "game/theme/ControlThemes.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace brivio {

namespace {

// Must stay below DELAY_BEFORE_HINT: with 0.2 s against 0.4 s, the page has come to rest before
// the next hint measures the controls on it.
constexpr double pageTurnSeconds = 0.2;
// Where the hints stand in their bands, in design pixels.
constexpr double challengeHintGap = 80;
constexpr double cupHintGap = 65;
constexpr double championsHintTop = 50;
constexpr double POP_UP_TOP_MARGIN = 10;

// Pointer angles are written in degrees and passed on in radians: 60 becomes about 1.05, and 300
// about 5.24.
constexpr double degrees(double angle)
{
    return angle * std::numbers::pi / 180;
}

// Gives null for a row without avatars, as front() on an empty list is undefined.
ui::ObjectPtr firstChampion(const HomeChampionshipRenderer& row)
{
    const auto& avatars = row.championsDisplayer()->children();
    return avatars.empty() ? nullptr : avatars.front();
}

} // namespace

void TutorialHomeScreen::initialize()
{
    LayoutScreen::initialize();
    buildLayout();
    playerDesc_->validate();
    playerDesc_->updateTickets();
    // The tutorial's player is in no friends ranking yet; alone in one, a new player is first, as the last hint says.
    if (playerDesc_->avatar()->assetValue() < 0)
        playerDesc_->avatar()->setValue(0);
    // The hints are added separately and are not in this list, so their buttons still respond.
    for (const ui::ObjectPtr& untouchable : ui::Objects{rankingButton_, playerDesc_, menu_, pager_})
        untouchable->setTouchable(false);
    showHint1();
}

void TutorialHomeScreen::buildLayout()
{
    rankingButton_ = ControlFactory::getButton({}, ButtonsTheme::COINS_RANKING);
    const auto header = ControlFactory::getHeader({}, {}, {}, {rankingButton_});
    header->addStyleName(HeadersTheme::LOGO);
    playerDesc_ = make<PlayerDescriptor>();
    menu_ = make<HomeMenu>();
    headsUpPage_ = make<TutorialHomeHeadsUpScreen>();
    challengesPage_ = make<TutorialHomeChallengesScreen>();
    tournamentsPage_ = make<TutorialHomeTournamentsScreen>();
    // The pages must stand in the order of HomeTab's values, because changeTab() uses one index
    // for both the menu's button and the page.
    pager_ = make<HomePager>(ui::Objects{headsUpPage_, challengesPage_, tournamentsPage_});

    setLayout(ui::AnchorLayout{});
    addAnchored(header, {.top = 0, .right = 0, .left = 0});
    addAnchored(playerDesc_, {.top = 0, .right = 0, .left = 0, .topAnchor = header});
    addAnchored(menu_, {.top = 0, .right = 0, .left = 0, .topAnchor = playerDesc_});
    // Each bar hangs from the one above it. The pager is also tied to the bottom, so it takes
    // whatever height the bars leave.
    addAnchored(pager_, {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = menu_});
    menu_->select(static_cast<int>(HomeTab::HeadsUps));

    overlay_ = addChild(Tutorial::overlayFactory());
    overlay_->setSize(display::stage().width(), display::stage().height());
    overlay_->setVisible(false);
}

/// As the home screen turns its tabs, without the analytics.
void TutorialHomeScreen::changeTab(HomeTab tab)
{
    const int index = static_cast<int>(tab);
    const QRectF button = menu_->button(index)->boundsIn(*this);
    // The stars start from the middle half of the button's width and a quarter of its height, at
    // the menu's top edge. A button at x 100, 80 wide and 40 high, gives an area from x 120, 40
    // wide and 10 high. The menu is a direct child of this screen, so its y needs no conversion.
    const QRectF area(button.left() + button.width() / 4, menu_->y(), button.width() / 2, button.height() / 4);
    constexpr double halfTurn = std::numbers::pi;
    StarPopEffect::add(*this, area,
                       {.density = 0.1,
                        .duration = 0.6,
                        .angle = {0, -halfTurn},
                        .distance = {20_dp, 80_dp},
                        .startScale = {0, 0.2},
                        .endScale = {0.3, 1.1},
                        .endRotation = {0, 2 * halfTurn}});
    menu_->select(index);
    pager_->scrollToPage(index, pageTurnSeconds);
}

// The callers clear hint_ beforehand, so no hint is held during the wait. The member pointer lets
// each step name its successor.
void TutorialHomeScreen::changeTabThen(HomeTab tab, void (TutorialHomeScreen::*hint)())
{
    changeTab(tab);
    display::after(DELAY_BEFORE_HINT, this, hint);
}

/// Centred across the band, at so many pixels from its top.
void TutorialHomeScreen::placeInBand(HighlightOverlay& band, double top)
{
    // hint_ must be set before this is called. The hint is validated once it is in the band, so
    // that its width is known for the centring: in a band 320 wide, a hint of 260 stands at x 30.
    band.addChild(hint_);
    hint_->validate();
    hint_->setPosition(std::round((band.width() - hint_->width()) / 2), std::round(top));
}

void TutorialHomeScreen::popUpHint(const Ptr<ui::Alert>& hint)
{
    hint_ = hint;
    // Applies to the next pop-up, so it has to come before the add.
    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    ui::PopUps::add(hint, {.modal = false, .centered = true});
    // Once styled: the message sits close under the title.
    hint->setPaddingTop(dp(POP_UP_TOP_MARGIN));
}

/// A hint closes itself with its button; this is for one whose band goes first.
void TutorialHomeScreen::removeHint()
{
    // hint_ is emptied before the hint is disposed of, so a second call, or code run by the
    // disposal, finds nothing left to remove.
    if (const auto hint = std::exchange(hint_, nullptr); hint && !hint->isDisposed())
        hint->dispose();
}

void TutorialHomeScreen::showHint1()
{
    overlay_->setVisible(true);
    addChild(overlay_);
    // Added after the overlay, so that it lies on top of it.
    hint_ = addChild(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_1"), getLS("TUTO_HOME_HINT_1_TITLE"),
                                                     {{getLS("STD_OK"), bind([this] {
                                                           // This hint closes with its own button, so the
                                                           // pointer is only dropped here, not disposed of.
                                                           hint_ = nullptr;
                                                           overlay_->setVisible(false);
                                                           changeTabThen(HomeTab::Challenges,
                                                                         &TutorialHomeScreen::showHint2);
                                                       })}}));
    // The screen is laid out first so that the pager has its final bounds, then the hint so that
    // it has a size. With the pager's centre at y 500, a hint 300 high is put at 350.
    validate();
    hint_->validate();
    const QRectF pager = pager_->boundsIn(*this);
    hint_->setPosition(std::round((width() - hint_->width()) / 2),
                       std::round(pager.center().y() - hint_->height() / 2));
}

void TutorialHomeScreen::showHint2()
{
    const ui::ControlPtr& challenge = challengesPage_->challengeToFace();
    std::vector<HighlightDescriptor> windows{
        HighlightDescriptor({challenge}, 10, 10, 20, 20, 20, 20),
        HighlightDescriptor({playerDesc_->coinsDisplayer()}, 10, 10, 25, 25, 25, 25),
    };
    const auto bands = Tutorial::highlightGroup(windows);
    // The hint becomes a child of the last band, so the challenge's position is measured in that
    // band's coordinates as well.
    HighlightOverlay& lower = *bands.back();
    hint_ = ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_2"), {},
                                            {{getLS("STD_OK"), bind([this] {
                                                  // The hint goes before the highlights, because it
                                                  // lives in one of the bands they consist of.
                                                  removeHint();
                                                  Tutorial::removeHighlights();
                                                  changeTabThen(HomeTab::Tournaments, &TutorialHomeScreen::showHint3);
                                              })}});
    // The handler disposes of the hint through removeHint(), so the alert must not also close
    // itself.
    hint_->setClosesOnButton(false);
    // If the challenge ends at 150 in the band and dp() turns 80 into 160, the hint's top is at
    // 310.
    placeInBand(lower, challenge->boundsIn(lower).bottom() + dp(challengeHintGap));
}

void TutorialHomeScreen::showHint3()
{
    const Ptr<HomeCupHeader>& cup = tournamentsPage_->cupHeader();
    std::vector<HighlightDescriptor> windows{
        HighlightDescriptor({playerDesc_->ticketsDisplayer()}, 10, 15, 25, 25, 25, 25),
        HighlightDescriptor({cup}, 10, 10, 20, 20, 20, 20),
    };
    const auto bands = Tutorial::highlightGroup(windows);
    HighlightOverlay& lower = *bands.back();
    // Both pointers are placed in the same band as the cup they point at, and the handler takes
    // them away before the band.
    Tutorial::addPointer(cup->rewardLbl(), degrees(300), lower);
    Tutorial::addPointer(cup->medal(), degrees(60), lower);
    hint_ = ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_3"), {}, {{getLS("STD_OK"), bind([this] {
                                                                                       removeHint();
                                                                                       Tutorial::removePointers();
                                                                                       Tutorial::removeHighlights();
                                                                                       // The next hint is about the same page, so it
                                                                                       // follows at once, with no change of tab and no
                                                                                       // delay.
                                                                                       showHint4();
                                                                                   })}});
    hint_->setClosesOnButton(false);
    placeInBand(lower, cup->boundsIn(lower).bottom() + dp(cupHintGap));
}

void TutorialHomeScreen::showHint4()
{
    // Frames one avatar of the final, one of the level 2 championship, and the button given to
    // level 1 as its accessory. These exist only once the tournaments page has been initialized.
    std::vector<HighlightDescriptor> windows{
        HighlightDescriptor({firstChampion(*tournamentsPage_->cupFinale())}, 9, 7, 25, 25, 25, 25),
        HighlightDescriptor({firstChampion(*tournamentsPage_->cupLevel2())}, 9, 7, 25, 25, 25, 25),
        HighlightDescriptor({tournamentsPage_->cupLevel1()->accessory()}, 10, 10, 25, 25, 25, 25),
    };
    const auto bands = Tutorial::highlightGroup(windows);
    hint_ = ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_4"), {},
                                            {{getLS("STD_OK"), bind([this] {
                                                  removeHint();
                                                  Tutorial::removeHighlights();
                                                  changeTabThen(HomeTab::HeadsUps, &TutorialHomeScreen::showHint5);
                                              })}});
    hint_->setClosesOnButton(false);
    // Unlike the two hints before it, this one goes in the first band, at a fixed distance from
    // its top instead of below a framed control.
    placeInBand(*bands.front(), dp(championsHintTop));
}

void TutorialHomeScreen::showHint5()
{
    HighlightDescriptor coins({playerDesc_->coinsDisplayer()}, 10, 10, 25, 25, 25, 25);
    // A single window needs no band to hold the hint: popUpHint() centres it as a pop-up,
    // independent of the highlight.
    Tutorial::highlight(coins);
    popUpHint(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_5"), getLS("TUTO_HOME_HINT_5_TITLE"),
                                              {{getLS("STD_OK"), bind([this] {
                                                    // The pop-up closes with its button, so forgetting
                                                    // it is enough. The coins' highlight must go before
                                                    // showHint6() adds the avatar's.
                                                    hint_ = nullptr;
                                                    Tutorial::removeHighlights();
                                                    showHint6();
                                                })}}));
}

void TutorialHomeScreen::showHint6()
{
    HighlightDescriptor avatar({playerDesc_->avatar()}, 15, 20, 25, 25, 25, 25);
    Tutorial::highlight(avatar);
    popUpHint(ControlFactory::getTutorialHint(getLSMarkup("TUTO_HOME_HINT_6"), getLS("TUTO_HOME_HINT_6_TITLE"),
                                              {{getLS("TUTO_HOME_HINT_6_BTN"), [this] {
                                                    // No later step follows to clear this highlight, so
                                                    // it is removed before the screen is handed to
                                                    // Tutorial::end().
                                                    Tutorial::removeHighlights();
                                                    Tutorial::end(*this);
                                                }}}));
}

} // namespace brivio
