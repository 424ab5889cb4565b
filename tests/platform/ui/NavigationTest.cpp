/*
 * Checks what replaces or covers what: screens within a navigator, then pop-ups, alerts, panels
 * and callouts over the stage. Screens and listeners write to a shared log, so a test can compare
 * the exact order of initialising, sliding and disposing. Positions are worked out for a stage of
 * 640 by 960.
 */
#include "platform/display/Quad.h"
#include "platform/display/StageTest.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/Screen.h"

using namespace ui;

namespace {

class LoggingScreen : public Screen {
public:
    // Keeps a reference, so the log must outlive the screen.
    explicit LoggingScreen(QStringList& log)
        : log_(log)
    {
    }

    QString forwardTo;

private:
    // The handler is set before forwarding, because showScreen() may already replace this screen.
    void initialize() override
    {
        log_ << "init:" + screenID();
        backButtonHandler = [this] { log_ << "back:" + screenID(); };
        if (!forwardTo.isEmpty())
            owner()->showScreen(forwardTo);
    }

    void onDispose() override { log_ << "dispose:" + screenID(); }

    QStringList& log_;
};

class NavigatorTest : public test::StageTest {
protected:
    NavigatorTest()
    {
        // Handed over as an instance, this screen is kept and shown again; the others are created
        // for each visit and disposed after it.
        navigator.addScreen("home", {.instance = make<LoggingScreen>(log)});
        for (const char* id : {"a", "b"})
            navigator.addScreen(id, {.create = [this] { return make<LoggingScreen>(log); }});
        navigator.addEventListener(Navigator::TRANSITION_START, this, note("start"));
        navigator.addEventListener(Navigator::TRANSITION_COMPLETE, this, note("complete"));
        navigator.setTransition(Slide{.duration = 0.3});
    }

    // Set up before the constructor's body runs, although it is declared below it.
    Navigator& navigator = *stage.add<Navigator>();
};

TEST_F(NavigatorTest, ScreensSlideAndOnlyThePersistentOneIsKept)
{
    const auto home = navigator.showScreen("home");
    // With no screen to slide away, the first show completes at once, without a frame.
    EXPECT_EQ(takeLog(), "init:home start complete");

    const auto a = navigator.showScreen("a");
    // Showing the active screen again returns it and starts no second transition.
    EXPECT_EQ(navigator.showScreen("a"), a);
    pilot.wait(0.1);
    EXPECT_LT(home->x(), 0);
    // Both move as one strip, the new screen a stage's width behind the old.
    EXPECT_DOUBLE_EQ(a->x(), home->x() + 640);
    pilot.key(display::Key::Back);
    EXPECT_FALSE(stage.input().keyDown(display::Key::Menu));
    pilot.wait(0.3);
    // The back key goes to the incoming screen even in mid-slide.
    EXPECT_EQ(takeLog(), "init:a start back:a complete");
    EXPECT_FALSE(home->isOnStage());

    EXPECT_EQ(navigator.showScreen("home"), home);
    pilot.wait(0.4);
    // No "init:home" this time, as it is the same object; the screen left behind goes only when
    // the slide is over.
    EXPECT_EQ(takeLog(), "start complete dispose:a");
    EXPECT_EQ(home->bounds(), stage.localBounds());
}

TEST_F(NavigatorTest, AShowDuringASlideFinishesItFirst)
{
    const auto home = navigator.showScreen("home");
    navigator.showScreen("a");
    pilot.wait(0.1);
    log.clear();

    // An empty transition swaps screens without animation, so the second show completes right
    // away.
    navigator.setTransition({});
    navigator.showScreen("home");
    pilot.wait(1);
    // The first "complete" belongs to the slide that was cut short.
    EXPECT_EQ(takeLog(), "complete start complete dispose:a");
    EXPECT_EQ(home->x(), 0);
    EXPECT_EQ(navigator.numChildren(), 1);
}

// The inner showScreen() runs while the outer one is still at work. The screen asked for last must
// win, with no trace of the first.
TEST_F(NavigatorTest, AScreenMayMoveOnFromItsOwnInitialisation)
{
    // Runs on the new screen before it initialises, or forwardTo would be read too early.
    navigator.getScreen("a").properties = [](Control& screen) { static_cast<LoggingScreen&>(screen).forwardTo = "b"; };
    navigator.showScreen("a");
    pilot.wait(1);
    EXPECT_EQ(navigator.activeScreenID(), "b");
    EXPECT_EQ(navigator.numChildren(), 1);
    EXPECT_EQ(navigator.activeScreen()->x(), 0);
    EXPECT_ANY_THROW(navigator.showScreen("unknown"));
    EXPECT_EQ(navigator.activeScreenID(), "b");
}

using PopUpTest = test::StageTest;

TEST_F(PopUpTest, AnOverlayBlocksTouchesIfVisibleAndGoesWithItsPopUp)
{
    const auto first = PopUps::add(make<Control>());
    first->setSize(100, 60);
    // Centred anew after the resize: (640 - 100) / 2 and (960 - 60) / 2.
    EXPECT_EQ(first->position(), QPointF(270, 450));
    const auto invisible = [] {
        const auto overlay = make<display::Container>();
        overlay->setVisible(false);
        return overlay;
    };
    const auto second = PopUps::add(make<Control>(), {.overlayFactory = invisible});
    EXPECT_EQ(PopUps::all(), (Objects{first, second}));
    // The second overlay is on top but invisible, so the touch falls through to the first one's.
    EXPECT_EQ(stage.hitTest({630, 950}), PopUps::manager().overlayOf(first).get());

    first->dispose();
    PopUps::remove(second);
    // Asks for disposal too, but the control is no longer a pop-up, so nothing happens to it.
    PopUps::remove(second, true);
    EXPECT_FALSE(second->isDisposed());
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(PopUpTest, AnAlertsButtonActsThenClosesIt)
{
    for (const bool asPopUp : {true, false}) {
        const auto alert = make<Alert>("Sure?"_markup, "", ButtonDescriptors{{"No"}, {"Yes", note("action")}});
        alert->addEventListener(Alert::CLOSE, this, [&](const auto& button) { log << "close:" + button->label; });
        asPopUp ? PopUps::add(alert) : stage.addChild(alert);
        alert->setClosesOnButton(false);
        pilot.tap("Yes");
        alert->setClosesOnButton(true);
        pilot.tap("Yes");
        // The first tap runs only the action; the second runs it and then closes, in this order.
        EXPECT_EQ(takeLog(), "action action close:Yes");
        EXPECT_TRUE(alert->isDisposed());
        EXPECT_EQ(stage.numChildren(), 0);
    }
}

TEST_F(PopUpTest, APanelAtItsMaximumHeightScrollsBetweenHeaderAndFooter)
{
    const auto panel = make<Panel>();
    const auto footer = make<Control>();
    footer->setHeight(50);
    panel->setFooter(footer);
    panel->header()->setHeight(80);
    panel->setMaxHeight(400);
    panel->add<display::Quad>(300, 1000);
    PopUps::add(panel);
    // Of 400, the header takes 80 and the footer 50, which leaves 270. The content of 1000 can
    // therefore scroll by 730.
    EXPECT_EQ(panel->viewport(), QRectF(0, 80, 300, 270));
    EXPECT_EQ(footer->bounds(), QRectF(0, 350, 300, 50));
    EXPECT_EQ(panel->maxVerticalScrollPosition(), 730);
}

TEST_F(PopUpTest, ACalloutKeepsToTheStageFollowsItsOriginAndClosesWithIt)
{
    Callout::setStagePadding(15);
    const auto origin = stage.add<display::Quad>(40, 40);
    origin->setPosition(600, 500);
    const auto content = make<display::Quad>(200, 100);
    const auto callout = Callout::show(content, origin, {.modal = false});
    // Lands within the callout, which must not count as a tap outside.
    pilot.tap(500, 450);
    // Centred over the origin it would span 520 to 720; the padding stops it at 640 - 15 = 625.
    // Its bottom touches the origin's top.
    EXPECT_EQ(callout->bounds(), QRectF(425, 400, 200, 100));

    origin->setX(300);
    pilot.nextFrame();
    // With room on both sides it is centred on the origin's middle: 320 - 100.
    EXPECT_EQ(callout->x(), 220);

    origin->dispose();
    pilot.nextFrame();
    EXPECT_TRUE(content->isDisposed());
}

} // namespace
