/*
 * Checks scrolling by finger, wheel and code, then the lists built on it. Scroller tests fill a
 * container with buttons of 200 by 200 that log their index, so the log tells which presses got
 * through and the position tells how far it moved. List tests use rows of alternating height and
 * read the visible texts, which shows at once which items are in view and in what order.
 */
#include "platform/display/Quad.h"
#include "platform/display/StageTest.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/List.h"
#include "platform/ui/ScrollContainer.h"

using namespace ui;

namespace {

class ScrollerTest : public test::StageTest {
protected:
    // Validates before returning, so positions and scroll ranges are ready without a frame.
    Ptr<ScrollContainer> scroller(const Layout& layout, QSizeF view, int buttons)
    {
        const auto container = stage.add<ScrollContainer>(layout);
        container->setSize(view);
        for (int index = 0; index < buttons; ++index) {
            const auto button = container->add<Button>();
            button->setSize(200, 200);
            button->onTriggered(this, note(QString::number(index)));
        }
        stage.validate();
        return container;
    }
};

TEST_F(ScrollerTest, ADragScrollsAndCancelsThePressButAWobbleDoesNot)
{
    const auto column = scroller(VerticalLayout{}, {200, 600}, 10);
    pilot.drag({100, 500}, {100, 200});
    // Up to the touch slop may be lost before a touch counts as a drag, hence the tolerance.
    EXPECT_NEAR(column->verticalScrollPosition(), 300, display::Input::touchSlop() + 0.01);
    pilot.drag({100, 200}, {103, 205});
    // Scrolled by about 300, a touch at y 200 is on the third button. The long drag also began on
    // that one, so a press that wasn't cancelled would give "2 2".
    EXPECT_EQ(takeLog(), "2");

    stage.input().wheel({100, 100}, {0, 9000});
    pilot.wait(1);
    // Ten buttons make 2000, less the view of 600: the wheel can't go past the end.
    EXPECT_EQ(column->verticalScrollPosition(), 1400);
}

TEST_F(ScrollerTest, AThrowGoesOnUntilAFingerCatchesItOrTheEndDoes)
{
    const auto column = scroller(VerticalLayout{}, {200, 600}, 10);
    pilot.drag({100, 500}, {100, 300}, 0.1, true);
    pilot.wait(0.1);
    // Catches the moving column; such a touch stops it and doesn't press the button beneath, as
    // the empty log shows at the end.
    pilot.tap(100, 300);
    const double caught = column->verticalScrollPosition();
    EXPECT_GT(caught, 300);
    pilot.wait(2);
    EXPECT_EQ(column->verticalScrollPosition(), caught);

    pilot.drag({100, 550}, {100, 50}, 0.05, true);
    pilot.wait(3);
    EXPECT_EQ(column->verticalScrollPosition(), column->maxVerticalScrollPosition());
    EXPECT_EQ(takeLog(), "");
}

TEST_F(ScrollerTest, APullCanOpenAGapAtItsReleaseWithoutAJump)
{
    const auto column = scroller(VerticalLayout{}, {200, 600}, 1);
    const auto row = column->children().front();
    // A single button fits the view, so there is nothing to scroll; this lets it be pulled all the
    // same.
    column->setVerticalScrollPolicy(ScrollPolicy::On);
    column->addEventListener(Scroller::END_INTERACTION, this, [&] {
        const double y = row->globalBounds().y();
        EXPECT_LT(column->verticalScrollPosition(), -100);
        column->setPaddingTop(60);
        // The padding pushes the row down by 60 and the scroll position takes it up by as much, so
        // it stays under the finger.
        column->setVerticalScrollPosition(column->verticalScrollPosition() + 60);
        pilot.nextFrame();
        EXPECT_DOUBLE_EQ(row->globalBounds().y(), y);
    });
    pilot.drag({100, 100}, {100, 500});
    EXPECT_GT(row->globalBounds().y(), 150);
    pilot.wait(1);
    // The column springs back to its start, where the new padding is left as the gap.
    EXPECT_EQ(row->globalBounds().y(), 60);
}

TEST_F(ScrollerTest, PagesSnapAndAreDraggedFromTheOutset)
{
    const auto strip = scroller(HorizontalLayout{}, {200, 200}, 6);
    strip->setX(200);
    strip->setSnapToPages(true);
    strip->setViewOutset({0, 200});
    strip->scrollToPage(2);
    pilot.nextFrame();
    pilot.tap(500, 100);
    // The strip covers x 200 to 400 and its outset reaches 600, so page 3, next to the current
    // page 2, can be touched at 500.
    EXPECT_EQ(takeLog(), "3");

    // Drags leftwards from within the outset and returns the page it comes to rest on. From page
    // 2, a slow 60 is less than half a page and falls back, while a fling goes on to 3; from there
    // 350 is 1.75 pages and snaps to 5.
    const auto pageAfter = [&](double distance, bool fling) {
        pilot.drag({500, 100}, {500 - distance, 100}, 0.1, fling);
        pilot.wait(1);
        return strip->horizontalScrollPosition() / 200;
    };
    EXPECT_EQ(pageAfter(60, false), 2);
    EXPECT_EQ(pageAfter(60, true), 3);
    EXPECT_EQ(pageAfter(350, false), 5);

    // Turns off the finger only; scrolling from code still works.
    strip->setHorizontalScrollPolicy(ScrollPolicy::Off);
    strip->scrollToPage(1, 0.2);
    pilot.wait(0.25);
    EXPECT_EQ(strip->pageIndex(), 1);
}

TEST_F(ScrollerTest, NestedScrollersEachTakeTheirOwnDirection)
{
    const auto column = scroller(VerticalLayout{}, {400, 600}, 5);
    const auto strip = column->addChildAt(scroller(HorizontalLayout{}, {400, 200}, 5), 0);
    pilot.nextFrame();
    // Mostly sideways, 200 against 40, so the inner strip takes it and the column must not move;
    // the next drag is the reverse.
    pilot.drag({300, 150}, {100, 110});
    EXPECT_GT(strip->horizontalScrollPosition(), 150);
    EXPECT_EQ(column->verticalScrollPosition(), 0);

    const double across = strip->horizontalScrollPosition();
    pilot.drag({300, 190}, {260, 10});
    EXPECT_EQ(strip->horizontalScrollPosition(), across);
    EXPECT_GT(column->verticalScrollPosition(), 150);
}

// As high as its item says.
class NumberRow : public Button {
public:
    // Even items are 50 high and odd ones 100, so each pair takes 150 and four pairs fill a list
    // of 600.
    void setData(int item)
    {
        setLabel(QString::number(item));
        setHeight(item % 2 == 0 ? 50 : 100);
    }
};

class ListTest : public test::StageTest {
protected:
    Ptr<List<int, NumberRow>> listOf(int count)
    {
        // Counts the rows actually made, which shows whether the list reuses them.
        const auto list = stage.add<List<int, NumberRow>>([this] {
            ++rowsMade;
            return make<NumberRow>();
        });
        std::vector<int> items(count);
        std::iota(items.begin(), items.end(), 0);
        list->setItems(items);
        list->setSize(300, 600);
        stage.validate();
        return list;
    }

    [[nodiscard]] static QString rowsInView()
    {
        QStringList texts;
        for (const auto& seen : pilot::visibleControls())
            texts << seen.text();
        // Controls without text leave extra spaces, which simplified() removes.
        return texts.join(' ').simplified();
    }

    int rowsMade = 0;
};

TEST_F(ListTest, TenThousandRowsNeedAScreenfulOfControls)
{
    const auto list = listOf(10'000);
    EXPECT_EQ(rowsInView(), "0 1 2 3 4 5 6 7");
    for (int step = 1; step <= 50; ++step) {
        list->setVerticalScrollPosition(step * 150);
        stage.validate();
    }
    // 50 steps of 150 pass 50 pairs, so row 100 is at the top.
    EXPECT_EQ(rowsInView(), "100 101 102 103 104 105 106 107");

    list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
    pilot.drag({100, 550}, {100, 50});
    pilot.wait(1);
    EXPECT_EQ(list->rowAt(9'999)->globalBounds().bottom(), 600);
    // Eight rows are in view at a time; a few spare ones serve all ten thousand items.
    EXPECT_LE(rowsMade, 14);
}

TEST_F(ListTest, RowsStayWithTheirItemsThroughEdits)
{
    const auto list = listOf(4);
    const auto three = list->rowAt(3);
    list->insertItem(1, 11);
    list->replaceItem(0, 21);
    list->removeItem(3);
    stage.validate();
    // From 0 1 2 3: the insertion gives 0 11 1 2 3, the replacement 21 11 1 2 3, and index 3 is by
    // then the item 2.
    EXPECT_EQ(rowsInView(), "21 11 1 3");
    EXPECT_EQ(list->rowAt(3), three);
    // All three items above it are odd, so 3 * 100.
    EXPECT_EQ(three->y(), 300);
}

TEST_F(ListTest, ARowMayDisposeItselfOrItsList)
{
    const auto list = listOf(100);
    // The row goes while its own listener is running. The list replaces it, as its item is still
    // there.
    list->rowAt(1)->onTriggered(this, [&] { list->rowAt(1)->dispose(); });
    pilot.tap("1");
    list->rowAt(2)->onTriggered(this, [&] { list->dispose(); });
    EXPECT_EQ(rowsInView(), "0 1 2 3 4 5 6 7");
    pilot.tap("2");
    EXPECT_EQ(rowsInView(), "");
}

TEST_F(ListTest, GroupedRowsAreStyledByPositionAndSpareTheirAccessories)
{
    const auto accessory = make<Button>("Send");
    accessory->onTriggered(this, note("sent"));
    const auto list = stage.add<GroupedList>();
    list->setWidth(400);
    // The order is middle, first, last, single.
    list->setRowStyles({"middle", "first", "last", "single"});
    list->setGroups({{"Heading", {{.label = "a"_markup}, {.label = "b"_markup, .accessory = accessory}}},
                     {{}, {{.label = "c"_markup}}}});
    stage.validate();

    // Makes "b" a middle row where it was the last, so its style has to change with the edit.
    list->editGroups()[0].children.push_back({.label = "d"_markup});
    pilot.tap("Send");
    QStringList styles;
    for (const auto& row : list->rowControls())
        styles << std::static_pointer_cast<Control>(row)->styleNames();
    EXPECT_EQ(styles.join(' '), "first middle last single");
    EXPECT_EQ(accessory->globalBounds().right(), 400);
    EXPECT_EQ(takeLog(), "sent");

    list->setItems({});
    stage.validate();
    // The accessory belongs to whoever made it, so it must survive the row that showed it.
    EXPECT_FALSE(accessory->isDisposed());
}

} // namespace
