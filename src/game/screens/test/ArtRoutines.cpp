#include "game/App.h"
#include "game/art/Art.h"
#include "game/assets/NativeArt.h"
#include "game/controls/LabelAutoSizer.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/theme/AppTheme.h"
#include "game/utils/BitmapUtils.h"
#include "platform/display/Events.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

// Label sizing.

constexpr double LABEL_MARGIN = 10;
constexpr double LABEL_TOP = 100;
constexpr double LABEL_MAX_HEIGHT = 30;
constexpr double LABEL_START_SIZE = 500;

void testAutoSizeLabel(TestScreen& screen)
{
    auto* label =
        screen.addChild(ControlFactory::getLabel("This is an auto-sized label", LabelsTheme::VERSUS_GAME_TITLE)).get();
    label->setWordWrap(true);
    label->setIncludeInLayout(false);
    label->setPosition(LABEL_MARGIN, LABEL_TOP);
    label->setWidth(display::stage().width() - 2 * LABEL_MARGIN);
    display::stage().addEventListener(display::TOUCH_ENDED, label, [label](const display::Touch&) {
        LabelAutoSizer::process(*label, LABEL_MAX_HEIGHT, LABEL_START_SIZE,
                                LabelsTheme::getVersusGameTitleTextRendererFactory(0x123456));
    });
}

// Art drawn into textures, with its filters.

constexpr double SHADOW_DISTANCE = 25;
constexpr double FRAME_ALPHA = 0.3333;

/// A new drawing each time, because drawing one into a texture scales the filters of its parts for good.
vec::ContainerPtr shadowedButton()
{
    auto art = art::symbols().create("ButtonOrangeSmall");
    art->filters = {
        vec::Filter::dropShadow(SHADOW_DISTANCE, 90, 0x000000, 1, 0),
        vec::Filter::dropShadow(SHADOW_DISTANCE, -90, 0xFF0000, 1, 0),
        vec::Filter::dropShadow(SHADOW_DISTANCE, 0, 0x00FF00, 1, 0),
        vec::Filter::dropShadow(SHADOW_DISTANCE, 180, 0x0000FF, 1, 0),
    };
    return art;
}

display::Ptr<display::Image> renderedButton(double scale)
{
    return make<display::Image>(getTextureFromNativeArt(*shadowedButton(), scale));
}

/// A translucent frame of the rectangle, for placing where the rectangle's coordinates hold.
display::Ptr<display::Quad> frameOf(const QRectF& rect, display::Rgb color)
{
    auto frame = make<display::Quad>(rect.width(), rect.height(), color, FRAME_ALPHA);
    frame->setPosition(rect.x(), rect.y());
    return frame;
}

void testAssets(TestScreen& screen)
{
    // The filtered image's shadows lie outside its box, so the gaps leave room for them.
    screen.setLayout(ui::VerticalLayout{.gap = dp(AppTheme::DEFAULT_GAP + SHADOW_DISTANCE),
                                        .padding = dp(AppTheme::DEFAULT_PADDING),
                                        .horizontalAlign = Align::Center});
    for (const double scale : {1.0, App::scale, App::scale / 2})
        screen.addChild(renderedButton(scale));
    const auto art = shadowedButton();
    const auto filtered =
        make<display::Image>(getTextureFromNativeArt(*art, App::scale), getFiltersMargin(art->filters, App::scale));
    const auto holder = screen.addChild(make<display::Container>());
    holder->addChild(filtered);
    screen.addChild(renderedButton(App::scale / 2));

    // Where the filtered image says it is, in three spaces; all three cover the art alone, not its shadows. The blue
    // frame is placed among the screen's content, which starts under the header, so it stands that much lower.
    display::stage().addEventListener(display::TOUCH_ENDED, holder.get(),
                                      [&screen, holder = holder.get(), filtered](const display::Touch&) {
                                          holder->addChild(frameOf(filtered->localBounds(), 0xFF0000));
                                          holder->addChild(frameOf(filtered->bounds(), 0x00FF00));
                                          const auto outside = screen.add<ui::Control>();
                                          outside->setIncludeInLayout(false);
                                          outside->addChild(frameOf(filtered->boundsIn(screen), 0x0000FF));
                                      });
}

} // namespace

TestRoutines artRoutines()
{
    return {{"testAutoSizeLabel", testAutoSizeLabel}, {"testAssets", testAssets}};
}

} // namespace brivio
