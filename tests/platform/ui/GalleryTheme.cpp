/*
 * Registers the look of the controls as functions, which the style registries run later on each
 * control that takes the style. Sizes are given in design pixels and go through dp(), mostly
 * inside those functions, so they follow the stage's width at the time of styling. A named style
 * replaces the default for its type, which is how the parts of scroll bars and switches escape the
 * button look.
 */
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Callout.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/GroupedList.h"
#include "platform/ui/List.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/StyleProvider.h"
#include "platform/ui/TabBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ToggleSwitch.h"
#include "platform/vector/Bitmap.h"

#include <QPainter>

using namespace ui;
using display::Quad;
using display::Rgb;

namespace gallery {

namespace {

constexpr Rgb NAVY = 0x16426A;
constexpr Rgb SLATE = 0x354E59;
constexpr Rgb PAPER = 0xF7FAFC;
constexpr Rgb GREEN = 0x5CC022;
constexpr Rgb ORANGE = 0xF58220;

// Draws the smallest picture that holds four round corners and a 2 by 2 middle, and marks that
// middle as the part to stretch. With dp(16) = 16 the picture is 34 by 34 and the middle starts at
// (16, 16); at a width of 1080 the corner is 27 and the picture 56 by 56. Each call returns an
// object of its own, so skins aren't shared between controls.
ObjectPtr rounded(Rgb color, double radius = 16)
{
    const int corner = qRound(dp(radius));
    QImage image = vec::makeBitmap({2 * corner + 2, 2 * corner + 2});
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color));
    painter.drawRoundedRect(image.rect(), corner, corner);
    // The painter has to let go of the image before the texture is made from it.
    painter.end();
    return make<display::Scale9Image>(
        display::Scale9Textures{display::Texture::fromImage(image), QRectF(corner, corner, 2, 2)});
}

TextFormat text(double size, Rgb color, TextAlign align = TextAlign::Left)
{
    return {.font = "Lato", .size = dp(size), .color = color, .bold = true, .align = align};
}

// Serves as the default for both Button and ToggleButton, which are looked up separately; the
// selected skin is there for the latter.
void styleButton(Button& button)
{
    TextFormat outlined = text(32, 0xFFFFFF);
    outlined.filters = {vec::Filter::glow(0x327F0C, 1, dp(6), 15)};
    button.setLabelFormat(outlined);
    button.setSkins(
        {.up = rounded(GREEN), .down = rounded(0x327F0C), .disabled = rounded(0x7A93A3), .selected = rounded(ORANGE)});
    button.setDisabledLabelAlpha(0.3);
    button.setPadding(dp(14));
    button.setGap(dp(10));
}

// Shared by plain and grouped rows. The height is a minimum only, so a label that wraps onto more
// lines can make its row taller.
void styleRow(ListRow& row)
{
    row.setSkins({.up = rounded(PAPER, 8), .down = rounded(0xCEEAF5, 8)});
    row.setLabelFormat(text(26, SLATE));
    row.setLabelWordWrap(true);
    row.setPadding({dp(8), dp(16)});
    row.setGap(dp(16));
    row.setMinHeight(dp(70));
}

void styleButtons()
{
    styles<Button>().setDefault(styleButton);
    styles<ToggleButton>().setDefault(styleButton);
    // Does nothing on purpose: a registered name keeps the default away, so the thumb gets no
    // green skins or padding. Its skin comes from the scroll bar factory in styleLists().
    styles<Button>().add(ScrollBar::THUMB_STYLE, [](Button&) {});
    styles<Button>().add(ToggleSwitch::THUMB_STYLE, [](Button& thumb) { thumb.setSkins({.up = rounded(ORANGE, 30)}); });
    styles<Button>().add(ToggleSwitch::ON_TRACK_STYLE, [](Button& track) {
        track.setSkins({.up = rounded(NAVY, 26)});
        track.setWidth(dp(140));
    });
    styles<TabBar>().setDefault([](TabBar& tabs) { tabs.setGap(dp(12)); });
}

void styleTexts()
{
    // Labels have no default here, so one that names neither "Body" nor "Dark" gets nothing from
    // this theme.
    styles<Label>().add("Body", [](Label& label) { label.setTextFormat(text(28, 0xFFFFFF, TextAlign::Center)); });
    styles<Label>().add("Dark", [](Label& label) { label.setTextFormat(text(28, SLATE)); });
    styles<TextInput>().setDefault([](TextInput& input) {
        input.setBackground(rounded(PAPER));
        input.setPadding({dp(14), dp(18)});
        input.setTextFormat(text(31, SLATE));
        input.setPromptFormat(text(24, 0x7A93A3));
    });
}

void styleLists()
{
    styles<ListRow>().setDefault(styleRow);
    styles<GroupedListRow>().setDefault(styleRow);
    styles<GroupHeader>().setDefault([](GroupHeader& header) {
        header.setBackground(rounded(0xCEEAF5, 8));
        header.setTextFormat(text(24, 0x3F6E7E));
        header.setPadding({dp(6), dp(16)});
    });
    styles<ListView>().setDefault([](ListView& list) {
        // A factory, since every list needs a bar of its own.
        list.setScrollBarFactories({}, [] { return make<ScrollBar>(Direction::Vertical, rounded(ORANGE, 4), dp(4)); });
    });
}

void stylePanels()
{
    styles<Header>().setDefault([](Header& header) {
        header.setBackground(make<Quad>(1, 1, NAVY));
        header.setTitleFormat(text(36, 0xFFFFFF));
        header.setPadding({dp(8), dp(14)});
        header.setTitleGap(dp(12));
        header.setMinHeight(dp(88));
    });
    styles<Alert>().setDefault([](Alert& alert) {
        alert.setBackground(rounded(PAPER));
        alert.setMessageFormat(text(32, SLATE, TextAlign::Center));
        alert.setPadding(dp(30));
        alert.setGap(dp(10));
        // 560 of the design's 640 leaves 40 free on each side of a centred alert.
        alert.setWidth(dp(560));
        // Buttons stand 40 apart, with 24 of padding around the group.
        alert.buttonGroup().setLayout(HorizontalLayout{dp(40), dp(24), Align::Center});
    });
    PopUps::setOverlayFactory([] { return make<Quad>(100, 100, 0x1A1816, 0.75); });
    // Unlike the sizes inside the functions, this one is worked out at once, from the stage's
    // width when the theme is installed.
    Callout::setStagePadding(dp(15));
    Callout::setFactory([] {
        const auto callout = make<Callout>();
        callout->setBackground(rounded(PAPER));
        callout->setBottomArrow(make<Quad>(dp(12), dp(16), PAPER));
        callout->setPadding(dp(20));
        return callout;
    });
}

} // namespace

// Scales by width alone and doesn't round: at a width of 1080, 32 becomes 54 and 10 becomes
// 16.875. Reads the stage on each call, so the result holds only for its present width.
double dp(double designPixels)
{
    return designPixels * display::stage().width() / 640;
}

// Call this before any control reaches the stage, as styles are applied on arrival.
void installTheme()
{
    display::stage().setColor(0x1F6FB0);
    styleButtons();
    styleTexts();
    styleLists();
    stylePanels();
}

} // namespace gallery
