/*
 * Checks how controls measure, lay out, draw, take styles and answer touches. The layout tests
 * build a small tree, validate it without waiting for a frame and compare exact positions, mostly
 * with boxes whose natural size is known. The control tests let the pilot run frames and count
 * draws or read the log, where the order of entries matters as much as their presence.
 */
#include "platform/display/Quad.h"
#include "platform/display/StageTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "platform/ui/Header.h"
#include "platform/ui/StyleProvider.h"

using namespace ui;

namespace {

using LayoutTest = test::StageTest;
using ControlTest = test::StageTest;

const TextFormat FORMAT{.font = "Lato", .size = 30};
const QString SENTENCE = "Which planet has the shortest day of them all?";

// Measures a given size, and counts its draws.
class Box : public Control {
public:
    Box(double width, double height)
        : content_(width, height)
    {
    }

    // Goes through update(), so that a new size leads to a new draw and reaches the parent's
    // layout.
    void setContent(double width, double height) { update(content_, {width, height}); }

    int draws = 0;

private:
    // Reports only the natural size; a width or height set from outside, or by a layout that
    // stretches, takes precedence.
    void draw() override
    {
        ++draws;
        setMeasuredSize(content_);
    }

    QSizeF content_;
};

// The padding runs top, right, bottom, left. The width is 4 + 80 + 2 = 86 and the height 1 + 10 +
// 5 + 20 + 3 = 39, with neither size nor gap for the absent child. The narrow box is stretched to
// 80, and the wide one starts at 1 + 10 + 5 = 16.
TEST_F(LayoutTest, AColumnFollowsItsChildrenBothWays)
{
    const auto narrow = make<Box>(50, 10);
    const auto wide = make<Box>(80, 20);
    const auto absent = make<Box>(500, 500);
    absent->setPresent(false);
    const auto column =
        stage.add<Group>(VerticalLayout{.gap = 5, .padding = {1, 2, 3, 4}}, Objects{narrow, absent, wide});
    stage.validate();
    EXPECT_EQ(column->size(), QSizeF(86, 39));
    EXPECT_EQ(narrow->bounds(), QRectF(4, 1, 80, 10));
    EXPECT_EQ(wide->y(), 16);

    // Having been stretched must not keep a child from growing or the group from shrinking.
    for (const double width : {120, 60}) {
        // At 120 the narrow box is stretched along; at 60 the group has to measure it by its own
        // 50, for its stretched 120 would hold the column open.
        wide->setContent(width, 20);
        stage.validate();
        EXPECT_EQ(narrow->width(), width);
    }
}

// The footprint is what a child covers after pivot and scale: 20 for the image, 50 for the box at
// half scale. With the gap that makes 80, so a row aligned right in 200 starts at 120.
TEST_F(LayoutTest, ARowAlignsByFootprintAndSharesOutWhatIsLeft)
{
    const auto image = make<display::Quad>(20, 20);
    image->centerPivot();
    const auto scaled = make<Box>(100, 100);
    scaled->setScale(0.5);
    const auto row = make<Group>(HorizontalLayout{10, 0, Align::Right, Align::Middle}, Objects{image, scaled});
    row->setSize(200, 100);
    row->validate();
    EXPECT_EQ(image->bounds(), QRectF(120, 40, 20, 20));
    EXPECT_EQ(scaled->bounds(), QRectF(150, 25, 50, 50));

    const auto spacer = row->addChildAt(make<Control>(), 1);
    spacer->setPercentSize({.width = 100});
    row->validate();
    // What is left over: 200 - 20 - 50, less two gaps of 10. Now that the row is full, the image
    // starts at 0.
    EXPECT_EQ(spacer->width(), 110);
    EXPECT_EQ(image->bounds().x(), 0);

    spacer->setMinWidth(130);
    row->validate();
    // 20 + 10 + 130 + 10: the minimum wins over the space there is, and the last child runs out of
    // the row, to 220.
    EXPECT_EQ(scaled->x(), 170);
}

TEST_F(LayoutTest, AnchorsResolveInDependencyOrder)
{
    const auto group = make<Group>(AnchorLayout{});
    const auto header = make<Box>(60, 30);
    const auto footer = make<Box>(10, 20);
    // Added before the header and footer it hangs from, so resolving the anchors in child order
    // would go wrong.
    const auto body = group->addAnchored(
        make<Box>(100, 40),
        {.top = 5, .right = 10, .bottom = 5, .left = 10, .topAnchor = header, .bottomAnchor = footer});
    const auto badge = group->addAnchored(
        make<Box>(10, 10), {.right = 2, .verticalCenter = 1, .rightAnchor = header, .verticalCenterAnchor = header});
    group->addAnchored(header, {.top = 0, .horizontalCenter = 0});
    group->addAnchored(footer, {.right = 0, .bottom = 0});
    group->validate();
    // Without a size of its own the group wraps its content: 10 + 100 + 10 wide, and 30 + 5 + 40 +
    // 5 + 20 high.
    EXPECT_EQ(group->size(), QSizeF(120, 100));

    group->setSize(200, 300);
    group->validate();
    // Pinned on all four sides, the body gives up its natural size: it starts at 30 + 5 and ends
    // at 300 - 20 - 5 = 275, so it is 240 high.
    EXPECT_EQ(body->bounds(), QRectF(10, 35, 180, 240));
    // The header is centred at x 70, so the badge's right edge is at 68 and its left at 58. Its
    // middle is one below the header's, at 16, which puts its top at 11.
    EXPECT_EQ(badge->position(), QPointF(58, 11));

    // The body's top already hangs from the header, so this closes a circle.
    header->setAnchors({.top = 0, .topAnchor = body});
    group->clearHeight();
    group->validate(); // a cycle has no right answer, but must end
}

TEST_F(LayoutTest, TextWrapsAtTheRoomThatItsLayoutHas)
{
    const Layout layouts[] = {VerticalLayout{}, VerticalLayout{.horizontalAlign = Align::Center}, AnchorLayout{}};
    for (const Layout& layout : layouts) {
        const auto label = make<Label>(SENTENCE, FORMAT);
        label->setWordWrap(true);
        label->setAnchors({.top = 0, .left = 0});
        const auto group = make<Group>(layout, Objects{label});
        // Only a maximum, not a width: each layout has to pass the limit on to the label before
        // the text is measured.
        group->setMaxWidth(300);
        group->validate();
        EXPECT_LE(label->width(), 300);
        // The text must fit by wrapping, not by being narrowed; a height above 60 then shows that
        // it takes more than one line.
        EXPECT_EQ(label->squeeze(), 1);
        EXPECT_GT(group->height(), 2 * FORMAT.size);
    }
}

TEST_F(LayoutTest, ButtonsAndHeadersNarrowTheirTextAndRecover)
{
    const auto button = make<Button>(SENTENCE);
    button->setLabelFormat(FORMAT);
    button->setIcons({.up = make<display::Quad>(40, 40)});
    button->setGap(10);
    button->setPadding(5);
    button->setWidth(200);
    const auto header = make<Header>(SENTENCE);
    header->setTitleFormat(FORMAT);
    header->setLeftItems({button});
    header->setWidth(500);
    header->validate();
    // Padding 5, icon 40 and gap 10 put the label at 55. With 5 of padding on the right, 200 - 55
    // - 5 = 140 remain for the text.
    EXPECT_EQ(button->labelRenderer().bounds().x(), 55);
    EXPECT_DOUBLE_EQ(button->labelRenderer().squeeze() * button->labelRenderer().textSize().width(), 140);
    EXPECT_EQ(header->titleRenderer().x(), 200);
    EXPECT_EQ(header->titleRenderer().width(), 300);

    header->setTitle("Hi");
    header->validate();
    EXPECT_EQ(header->titleRenderer().squeeze(), 1);
    // A short title is centred in the whole header, 500 / 2, and not in the 300 that the button
    // leaves.
    EXPECT_EQ(header->titleRenderer().bounds().center().x(), 250);
}

// A squeeze is the factor by which text is narrowed. At 0.9 of the full width it stays above the
// least of 0.8 and nothing is cut; at half the width it would have to be 0.5, so the text is cut,
// unless the least is 0.
TEST_F(LayoutTest, ALabelNarrowsNoFurtherThanItsLeastSqueezeAndCutsItsTextShortPastIt)
{
    const QString name(16, 'W');
    const double full = vec::TextBlock(name, FORMAT).size().width();
    struct Case {
        double width;
        double leastSqueeze;
        bool isCut;
    };
    const Case cases[] = {
        {full * 0.9, 0.8, false},
        {full * 0.5, 0.8, true},
        {full * 0.5, 0, false},
        {full * 0.2, 0.8, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.width);
        const auto label = make<Label>(name, FORMAT);
        label->setLeastSqueeze(test.leastSqueeze);
        label->setMaxWidth(test.width);
        label->validate();
        EXPECT_EQ(label->width(), test.width);
        EXPECT_LE(label->textSize().width() * label->squeeze(), test.width + 1);
        EXPECT_GE(label->squeeze(), test.leastSqueeze);
        EXPECT_EQ(label->textSize().width() < full, test.isCut);
        // Cutting affects what is drawn, not the text that the label holds, which is why a wider
        // maximum can bring it back.
        EXPECT_EQ(label->text(), name);

        label->setMaxWidth(full);
        label->validate();
        EXPECT_EQ(label->textSize().width(), full) << "whole again";
        EXPECT_EQ(label->squeeze(), 1);
    }
}

TEST_F(ControlTest, DrawsOncePerFrameAndNotBecauseAChildMoved)
{
    const auto box = make<Box>(10, 10);
    const auto group = stage.add<Group>(VerticalLayout{}, Objects{box});
    group->setWidth(100);
    box->addEventListener(CREATION_COMPLETE, this, note("created"));
    // Two changes before the first frame must end in a single draw.
    box->setContent(20, 20);
    box->setContent(30, 30);
    pilot.wait(1);
    EXPECT_EQ(box->draws, 1);

    // The group doesn't lay out again for a child that merely moved, or the box would be back at
    // its place in the column.
    box->setPosition(70, 70);
    pilot.wait(1);
    EXPECT_EQ(box->position(), QPointF(70, 70));
    EXPECT_EQ(takeLog(), "created");
}

// Resizing a child from within draw() makes the layout stale again, so validating has to repeat
// until nothing changes, and the frames after it must not start it anew.
TEST_F(ControlTest, ADrawThatResizesAChildSettles)
{
    class Fitting : public Group {
    public:
        using Group::Group;
        Ptr<Box> box = add<Box>(10, 10);
        int draws = 0;

        void draw() override
        {
            ++draws;
            Group::draw();
            // Goes back to the natural 10 first. Multiplying the height as it stands would give
            // 40, then 160, and so on with every draw.
            box->clearHeight();
            box->validate();
            box->setHeight(box->height() * 4);
        }
    };
    const auto fitting = stage.add<Fitting>(VerticalLayout{});
    fitting->validate();
    EXPECT_EQ(fitting->height(), 40);
    const int draws = fitting->draws;
    pilot.wait(1);
    EXPECT_EQ(fitting->draws, draws);
}

// Styles run when the button first reaches the stage, in the order of its own names and not of
// registration; unknown names are passed over, and coming back to the stage doesn't style it
// again.
TEST_F(ControlTest, RegisteredNamesStyleInOrderAndReplaceTheDefault)
{
    styles<Button>().setDefault([this](Button&) { log << "default"; });
    for (const char* name : {"a", "b"})
        styles<Button>().add(name, [this, name](Button&) { log << name; });

    const auto button = make<Button>();
    button->setStyleNames({"b", "unknown", "a"});
    EXPECT_EQ(takeLog(), "");
    stage.addChild(button);
    button->removeFromParent();
    stage.addChild(button);
    EXPECT_EQ(takeLog(), "b a");

    // With no registered name left, the default applies. The toggle button adds nothing to the
    // log, as styles belong to the exact type and none are registered for ToggleButton.
    button->setStyleName("unknown");
    stage.add<ToggleButton>()->setStyleName("a");
    EXPECT_EQ(takeLog(), "default");
}

TEST_F(ControlTest, AButtonTriggersOnACompletedTapOnly)
{
    const auto button = stage.add<ToggleButton>();
    const StateSkins skins{
        .up = make<display::Quad>(100, 100), .down = make<display::Quad>(1, 1), .selected = make<display::Quad>(1, 1)};
    button->setSkins(skins);
    // Widens the touch area by 20 on either side of the 100, which is why the tap at x 115 counts.
    button->setMinTouchWidth(140);
    // Listeners run before the selection flips, so the first tap logs "was off".
    button->onTriggered(this, [&] { log << (button->isSelected() ? "was on" : "was off"); });
    pilot.nextFrame();

    stage.input().touchBegan({50, 50});
    pilot.nextFrame();
    EXPECT_EQ(button->background(), skins.down);
    EXPECT_EQ(skins.down->size(), QSizeF(100, 100));
    // Let go far outside, so this press counts for nothing.
    stage.input().touchEnded({300, 50});
    pilot.tap(115, 50);
    EXPECT_EQ(button->background(), skins.selected);

    stage.input().touchBegan({50, 50});
    // Disabling in mid-press cancels the press as well.
    button->setEnabled(false);
    stage.input().touchEnded({50, 50});
    pilot.tap(50, 50);
    EXPECT_EQ(takeLog(), "was off");
}

// A listener lives as long as its owner. The first disposes the screen, so the second, owned by
// it, is dropped, while the third, owned by the test, still runs in the same round.
TEST_F(ControlTest, ListenersRunOnAfterOneDisposedTheButtonsScreen)
{
    Group& screen = *stage.add<Group>();
    {
        // The pointer goes out of scope before the tap, so the test itself doesn't keep the button
        // alive.
        const auto button = screen.add<Button>();
        button->setSize(100, 100);
        button->onTriggered(&screen, [&screen] { screen.dispose(); });
        button->onTriggered(&screen, note("screen"));
        button->onTriggered(this, note("sound"));
    }
    pilot.nextFrame();
    pilot.tap(50, 50);
    EXPECT_EQ(takeLog(), "sound");
}

} // namespace
