/*
 * Tests geometry, stage events and touch on small trees built on a test stage. Expected boxes are
 * worked out by hand, in the coordinates of the parent or of the stage. Event and touch tests
 * write a note for each listener, so that one string shows who was told and in which order.
 * Gestures go through the pilot, since they depend on time as well as distance.
 */
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/StageTest.h"
#include "platform/display/SwipeRecognizer.h"
#include "platform/display/TwoStateButton.h"

#include <numbers>

using namespace display;

namespace {

using DisplayTreeTest = test::StageTest;

// The pixels are left unset; the tests that use it look at sizes and touches alone.
TexturePtr blank(int width, int height)
{
    return Texture::fromImage(QImage(width, height, QImage::Format_RGB32));
}

TEST_F(DisplayTreeTest, BoundsFollowPivotScaleAndClockwiseRotation)
{
    const auto parent = stage.add<Container>();
    parent->setPosition(100, 100);
    parent->setRotation(std::numbers::pi / 2);
    const auto quad = parent->add<Quad>(40, 10);
    quad->setPivot(10, 0);
    quad->setScale(-2, 1);
    // An empty container has no extent, so it must not stretch the parent's bounds to 500.
    parent->add<Container>()->setPosition(500, 500);

    // Relative to the pivot, x runs from -10 to 30; times -2 that is 20 to -60, hence a left edge
    // of -60 and a width of 80.
    EXPECT_EQ(quad->bounds(), QRectF(-60, 0, 80, 10));
    EXPECT_EQ(parent->localBounds(), quad->bounds());
    // A quarter turn clockwise takes (x, y) to (100 - y, 100 + x), so y 0 to 10 becomes x 90 to
    // 100, and x -60 to 20 becomes y 40 to 120. toRect() rounds off the error from pi.
    EXPECT_EQ(quad->globalBounds().toRect(), QRect(90, 40, 10, 80));
    EXPECT_EQ(stage.hitTest({95, 45}), quad.get());
}

TEST_F(DisplayTreeTest, MarginsStayOutOfAnImagesGeometry)
{
    // They take 12 off each direction, so the 112 by 92 texture counts as 100 by 80.
    const Insets margins(2, 6, 10, 6);
    const auto still = make<Image>(blank(112, 92), margins);
    const auto sliced = make<Scale9Image>(Scale9Textures{blank(112, 92), {30, 30, 5, 5}}, margins);
    for (const auto& image : std::vector<Ptr<Image>>{still, sliced}) {
        image->setPosition(50, 50);
        image->setScaleX(-1);
        EXPECT_EQ(image->bounds(), QRectF(-50, 50, 100, 80));
        // The plain image reaches the width by its scale, 200 / 100, and loses its mirroring. The
        // sliced one lays itself out anew and keeps its scale of -1.
        image->setWidth(200);
        EXPECT_EQ(image->width(), 200);
    }
    EXPECT_EQ(still->scaleX(), 2);
    EXPECT_EQ(sliced->scaleX(), -1);
}

TEST_F(DisplayTreeTest, StageEventsReachParentsFirstAndOnlyOnce)
{
    const auto parent = make<Container>();
    const auto child = parent->add<Quad>(1, 1);
    parent->addEventListener(ADDED_TO_STAGE, this, note("parent"));
    child->addEventListener(ADDED_TO_STAGE, this, note("child"));
    child->addEventListener(REMOVED_FROM_STAGE, this, note("gone"));

    stage.addChild(parent);
    // The parent is on the stage already, so this only reorders it and must not announce it again.
    stage.addChildAt(parent, 0);
    parent->removeFromParent();
    EXPECT_EQ(takeLog(), "parent child gone");
    // Removal alone leaves an object usable; disposing of the parent below takes its children
    // along.
    EXPECT_FALSE(child->isDisposed());
    // Adding an ancestor to its own descendant would make a loop in the tree.
    EXPECT_ANY_THROW(parent->add<Container>()->addChild(parent));

    parent->dispose();
    EXPECT_TRUE(child->isDisposed());
}

TEST_F(DisplayTreeTest, WhatIsHiddenUntouchableFlatOrClippedTakesNoTouch)
{
    const auto below = stage.add<Quad>(100, 100, WHITE, 0);
    const std::function<void(Container&)> spoilers[] = {
        [](Container& cover) { cover.setVisible(false); },
        [](Container& cover) { cover.setTouchable(false); },
        [](Container& cover) { cover.setScale(0); },
        [](Container& cover) { cover.setClipRect(QRectF(0, 0, 10, 10)); },
    };
    for (const auto& spoil : spoilers) {
        const auto cover = stage.add<Container>();
        const auto quad = cover->add<Quad>(100, 100);
        // Shows that the cover takes the touch before it is spoiled, so the second check cannot
        // pass by accident. Covers from earlier rounds stay on the stage, spoiled.
        EXPECT_EQ(stage.hitTest({50, 50}), quad.get());
        spoil(*cover);
        EXPECT_EQ(stage.hitTest({50, 50}), below.get());
    }
}

TEST_F(DisplayTreeTest, ATouchBubblesAndStaysWithItsFirstTargetUntilClaimed)
{
    const auto parent = stage.add<Container>();
    const auto child = parent->add<Quad>(50, 50);
    child->addEventListener(TOUCH_MOVED, this, note("child"));
    child->addEventListener(TOUCH_CANCELLED, this, note("cancelled"));
    parent->addEventListener(TOUCH_MOVED, this, note("parent"));

    stage.input().touchBegan({10, 10});
    // Far outside the child, which still gets the move because the touch began on it.
    stage.input().touchMoved({400, 400});
    // The child is told that its touch was cancelled, and the next move goes to the parent alone.
    stage.input().claimTouch(*parent);
    stage.input().touchMoved({410, 400});
    EXPECT_EQ(takeLog(), "child parent cancelled parent");
}

TEST_F(DisplayTreeTest, ASwipeIsLongQuickAndLevelAndTakesTheTouchFromAButton)
{
    const auto button = stage.add<TwoStateButton>(blank(600, 600), blank(600, 600));
    button->addEventListener(TwoStateButton::TRIGGERED, this, note("tap"));
    const SwipeRecognizer swipe(*button, 0.3, note("swipe"));
    Gestures::install(stage.input());
    // A second installation on the same input is refused.
    EXPECT_FALSE(Gestures::install(stage.input()));

    // Only the first drag is a swipe: 120 across and 10 down. The others are too short at 80, too
    // steep at 300 down, and too slow at 3 seconds. They end inside the button, which therefore
    // triggers, while the swipe has taken its touch away.
    pilot.drag({300, 100}, {180, 110});
    pilot.drag({300, 100}, {380, 100});
    pilot.drag({300, 100}, {420, 400});
    pilot.drag({300, 100}, {420, 100}, 3);
    EXPECT_EQ(takeLog(), "swipe tap tap tap");
}

TEST_F(DisplayTreeTest, OnlyAChangeOnTheStageAsksForAFrame)
{
    const auto shown = stage.add<Quad>(10, 10);
    const auto away = make<Quad>(10, 10);
    // Asking also resets the answer, so the checks below start from an unchanged stage.
    EXPECT_TRUE(stage.takeChanged());

    // Sets the value it already has, which is no change.
    shown->setX(0);
    away->setX(5);
    pilot.wait(1);
    EXPECT_FALSE(stage.takeChanged());

    shown->setColor(0xFF0000);
    EXPECT_TRUE(stage.takeChanged());
}

} // namespace
