/*
 * Checks that the views standing in for the system's own, the account picker, the adverts and the
 * rating prompt, fit the game's scale and are easy to read. Each test brings a view up, waits for
 * its layer in the stage's overlay and then measures the texts and buttons that lie within that
 * layer. Sizes are turned back into design pixels, so one set of expected numbers holds for all
 * the screen sizes the tests run on. A view must be closed before the next one opens, because the
 * search takes the first layer it finds.
 */
#include "game/App.h"
#include "game/ads/Ads.h"
#include "game/apprater/ApplicationRaterHandler.h"
#include "game/event/AppEvent.h"
#include "journeys/support/Journey.h"
#include "journeys/support/Legibility.h"
#include "platform/display/Stage.h"
#include "platform/kits/KitControls.h"

namespace brivio {

namespace {

using kits::Phrase;

// Climbs from the object through its parents and compares addresses. An object counts as lying
// within itself, and one that is not under the given ancestor ends at the root with false.
bool liesWithin(const display::Object& object, const display::Object& within)
{
    for (const display::Object* up = &object; up; up = up->parent())
        if (up == &within)
            return true;
    return false;
}

/// The stand-ins of the system's views, on a phone of each common size, with adverts from the first turn.
class StandInsOnScreen : public Journey, public testing::WithParamInterface<QSize> {
protected:
    StandInsOnScreen()
    {
        // The screen and device are set in the constructor, since the launch takes its scale from
        // them.
        useScreen(GetParam(), runtime::DeviceKind::Android);
        local.configure("MINIMUM_TURNS_FOR_ADS", "0");
        local.configure("WITH_OGURY_ADS", "\"false\"");
        local.configure("ENABLE_HOME_BANNER", "\"false\"");
    }

    /// The stand-in's layer, once it covers the screen.
    const kits::KitLayer& awaitStandIn()
    {
        const kits::KitLayer* layer = nullptr;
        pilot.waitFor("a stand-in", [&] {
            // Keeps the first layer found and ignores the rest. Other objects in the overlay fail
            // the cast and leave the pointer null, so the wait goes on.
            for (const auto& child : display::stage().overlay().children())
                layer = layer ? layer : dynamic_cast<const kits::KitLayer*>(child.get());
            return layer != nullptr;
        });
        pilot.wait(1);
        // The layer belongs to the overlay, so the reference is good only until the view is
        // closed.
        return *layer;
    }

    /// Small or large, every text of the stand-in stands out from its ground at 4.5 to 1.
    static void expectTextsStandOut(const kits::KitLayer& layer)
    {
        const std::vector<Legibility> texts = legibilityOfLabels([&](const pilot::Seen& seen) {
            // Blank labels have no contrast to measure, and texts of the game behind the layer are
            // not its concern.
            return !seen.text().trimmed().isEmpty() && liesWithin(*seen.control, layer);
        });
        for (const Legibility& text : texts)
            EXPECT_GE(text.ratio, 4.5) << text.text.toStdString();
        // Without this minimum an empty list would pass, as the loop above would have nothing to
        // compare.
        EXPECT_GE(texts.size(), 3U);
    }

    /// In pixels of the game's design, whatever the screen.
    static QSizeF designSize(const display::Object& object)
    {
        // With a scale of 1.5, a button 108 pixels high gives 72. Rounding takes off the fractions
        // that scaling leaves behind.
        return {std::round(object.width() / App::scale), std::round(object.height() / App::scale)};
    }

    /// The stand-in's buttons, top to bottom.
    static std::vector<const ui::Button*> buttonsOf(const kits::KitLayer& layer)
    {
        std::vector<const ui::Button*> buttons;
        for (const pilot::Seen& seen : pilot::visibleControls()) {
            if (const auto* button = dynamic_cast<const ui::Button*>(seen.control.get());
                button && liesWithin(*button, layer))
                buttons.push_back(button);
        }
        // Stable, so buttons at the same height keep their drawing order.
        std::ranges::stable_sort(buttons, {}, [](const auto* button) { return button->globalBounds().top(); });
        return buttons;
    }
};

TEST_P(StandInsOnScreen, TheAccountPickerTakesTheGamesScaleAndItsTextsStandOut)
{
    launch();
    pilot.tap("WELCOME_CONNECT_FB");
    const kits::KitLayer& picker = awaitStandIn();
    expectTextsStandOut(picker);

    // Six made-up accounts and the way out, each as high as the game would draw it.
    const std::vector<const ui::Button*> buttons = buttonsOf(picker);
    ASSERT_EQ(buttons.size(), 7U);
    for (const ui::Button* button : buttons)
        EXPECT_EQ(designSize(*button).height(), 72);
    pilot.tap(kits::CANCEL);
}

TEST_P(StandInsOnScreen, TheAdvertsAndTheRatingPromptTakeTheGamesScaleAndTheirTextsStandOut)
{
    signUpWithoutHints();
    arriveHome(3);
    // Each advert in turn, on its own colour.
    for (int advert = 0; advert < 3; ++advert) {
        SCOPED_TRACE(advert);
        // A turn is announced before each advert, since the adverts depend on the turns played.
        App::dispatchEventWith(AppEvent::TURN_STARTED);
        pilot.wait(1);
        Ads::showGameInterstitial({});
        const kits::KitLayer& card = awaitStandIn();
        expectTextsStandOut(card);
        const std::vector<const ui::Button*> buttons = buttonsOf(card);
        ASSERT_EQ(buttons.size(), 2U);
        // After sorting, the last button is the lowest one on the card, and this one has both its
        // width and its height checked.
        EXPECT_EQ(designSize(*buttons.back()), QSizeF(340, 88));
        // Carries the wording in both languages. The card must be gone before the next round looks
        // for a layer.
        pilot.tap(Phrase{"Close", "Fermer"});
        pilot.wait(1);
    }

    // Registers events until the prompt is allowed, so the test does not depend on how many that
    // takes.
    while (!ApplicationRaterHandler::canShowAppRater())
        ApplicationRaterHandler::registerSignificantEvent();
    ApplicationRaterHandler::display({});
    const kits::KitLayer& prompt = awaitStandIn();
    expectTextsStandOut(prompt);
    const std::vector<const ui::Button*> buttons = buttonsOf(prompt);
    ASSERT_EQ(buttons.size(), 3U);
    for (const ui::Button* button : buttons)
        EXPECT_EQ(designSize(*button).height(), 72);
}

INSTANTIATE_TEST_SUITE_P(Screens, StandInsOnScreen,
                         testing::Values(QSize(640, 960), QSize(1080, 1920), QSize(768, 1024)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             // Names each run after its screen, such as 640x960. The x keeps the
                             // name to letters and digits, which GoogleTest requires.
                             return std::to_string(size.param.width()) + "x" + std::to_string(size.param.height());
                         });

} // namespace

} // namespace brivio
