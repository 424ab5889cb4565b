/*
 * Feeds short SVG sources to a symbol library and checks the names, trees, pixels and timelines
 * that it makes from them. libraryOf() wraps each source in a root element with the package
 * test.art, the name that resolve() is later tested against. Faulty sources must end in an
 * exception, whether it comes while the source is added or when the symbol is created.
 */
#include "platform/vector/SymbolLibrary.h"

#include "platform/vector/Caption.h"
#include "platform/vector/Timeline.h"

#include <gtest/gtest.h>

namespace vec {
namespace {

SymbolLibrary libraryOf(const QByteArray& content)
{
    SymbolLibrary library;
    library.add(R"(<svg package="test.art">)" + content + "</svg>");
    return library;
}

TEST(SymbolLibrary, VariantsComeFromOneSource)
{
    // A variant's lists advance together: n 1 goes with hot and 2 with cold, so the first line
    // makes Bar1 and Bar2, not four symbols. The size given on the use element replaces the
    // default of 1 on the group, and {base} comes from the variant's palette.
    const SymbolLibrary library = libraryOf(R"(
        <defs>
          <palette id="hot" base="#F00"/><palette id="cold" base="#00F"/>
          <class id="solid" fill="{base}"/>
          <g id="bar" size="1"><rect class="solid" width="{size}" height="2"/></g>
        </defs>
        <symbol id="Bar{n}" viewBox="0 0 4 2">
          <variant n="1..2" palette="hot|cold"/>
          <variant n="4" palette="hot"/>
          <use href="#bar" size="{n}"/>
        </symbol>)");
    EXPECT_EQ(library.names(), (QStringList{"Bar1", "Bar2", "Bar4"}));
    const QImage second = toBitmap(*library.create("Bar2"));
    EXPECT_EQ(second.pixel(1, 1), 0xFF0000FF);
    // Bar2 is two pixels wide, so column 2 is blank although the view box is four wide.
    EXPECT_EQ(second.pixel(2, 1), 0U);
    EXPECT_EQ(toBitmap(*library.create("Bar4")).pixel(3, 1), 0xFFFF0000);
}

TEST(SymbolLibrary, NamedPartsMoveInAFreshTree)
{
    const SymbolLibrary library = libraryOf(R"svg(
        <symbol id="Dial" viewBox="-5 -5 10 10" fill="#0F0">
          <g><g name="hand" transform="translate(1 0)"><rect width="2" height="2"/></g></g>
        </symbol>
        <symbol id="Centred" viewBox="-5 -5 10 10" refX="0" refY="0"/>)svg");
    const ContainerPtr dial = library.create("Dial");
    // Without refX and refY the corner of the view box becomes the origin, so everything shifts by
    // (5, 5) and the hand, moved by 1, lands at (6, 5). The symbol with both set to 0 keeps its
    // own origin, as the last check shows.
    EXPECT_EQ(dial->bounds(), QRectF(0, 0, 10, 10));
    EXPECT_EQ(dial->part("hand").globalBounds(), QRectF(6, 5, 2, 2));
    dial->part("hand").rotation = 180;
    // Half a turn about the hand's origin at (6, 5) moves its square from (6, 5) to (4, 3).
    EXPECT_EQ(toBitmap(*dial).pixel(4, 3), 0xFF00FF00);
    // Each create() builds a new tree, so the turn made above does not show in the next dial.
    EXPECT_EQ(library.create("Dial")->part("hand").rotation, 0);
    EXPECT_THROW((void)dial->part("foot"), std::out_of_range);
    EXPECT_EQ(library.create("Centred")->bounds(), QRectF(-5, -5, 10, 10));
}

TEST(SymbolLibrary, TimelinesShowOneFrameByNumberOrLabel)
{
    const SymbolLibrary library = libraryOf(R"(
        <symbol id="Still"><rect width="1" height="1"/></symbol>
        <symbol id="Growing"><frame size="1..3"/><rect width="{size}" height="1"/></symbol>
        <symbol id="Word" frames="UK FR" word="Yes" word.FR="Oui"><text name="word">{word}</text></symbol>)");
    // A symbol without frames is a plain container, not a timeline of one frame.
    EXPECT_FALSE(std::dynamic_pointer_cast<Timeline>(library.create("Still")));

    const auto growing = std::dynamic_pointer_cast<Timeline>(library.create("Growing"));
    EXPECT_EQ(growing->totalFrames(), 3);
    // A number past the end stops at the last frame, where the size is 3.
    growing->gotoAndStop(99);
    EXPECT_EQ(growing->bounds().width(), 3);

    const auto word = std::dynamic_pointer_cast<Timeline>(library.create("Word"));
    // The first frame, UK, has no word of its own and takes the plain attribute; FR overrides it.
    EXPECT_EQ(word->part<Caption>("word").text(), "Yes");
    word->gotoAndStop("FR");
    EXPECT_EQ(word->part<Caption>("word").text(), "Oui");
    EXPECT_FALSE(word->hasLabel("DE"));
    EXPECT_THROW(word->gotoAndStop("DE"), std::out_of_range);
}

TEST(SymbolLibrary, OnlySymbolsOfTheRightPackageResolve)
{
    const SymbolLibrary library = libraryOf(R"(<defs><g id="part"/></defs><symbol id="Star"/>)");
    EXPECT_EQ(library.resolve("test.art.Star"), "Star");
    // A name resolves only with the full package in front and a symbol behind it; a group from the
    // defs does not count, here or in create().
    for (const char* name : {"test.other.Star", "Star", "test.art.part", "test.art.../Star", ""})
        EXPECT_FALSE(library.resolve(name)) << name;
    EXPECT_THROW((void)library.create("part"), std::out_of_range);
}

TEST(SymbolLibrary, FaultsInASourceAreReported)
{
    // The expected type matters: create() answers an unknown name with std::out_of_range, which is
    // no std::runtime_error, so a symbol that is merely absent would not pass for a reported
    // fault.
    for (const char* source : {
             R"(<symbol id="A">)",
             R"(<symbol id="A"/><symbol id="A"/>)",
             R"(<symbol id="A{n}" n="|2" m="1..3"/>)",
             R"(<symbol id="A"><use href="#nothing"/></symbol>)",
             R"(<symbol id="A"><rect width="{unknown}"/></symbol>)",
             R"(<symbol id="A"><rect fill="#12"/></symbol>)",
         })
        EXPECT_THROW((void)libraryOf(source).create("A"), std::runtime_error) << source;
}

} // namespace
} // namespace vec
