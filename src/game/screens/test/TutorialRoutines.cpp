/*
 * Drives the tutorial's highlights and pointers from buttons on the test screen. One routine
 * highlights a single button whose height keeps changing, so that the overlay has a moving target;
 * the other highlights three buttons as one group. Callbacks that need a button later hold it
 * weakly, so they do not keep it alive.
 */
#include "game/controls/tutorial/HighlightDescriptor.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/AppTheme.h"
#include "platform/display/Stage.h"

namespace brivio {

namespace {

constexpr double GROWN_HEIGHT = 200;
constexpr double GROWTH_SECONDS = 1;
constexpr double TRACK_DELAY = 0.1;

/// To 200 pixels and back, for ever.
void breathe(const std::weak_ptr<ui::Button>& weak, double restHeight, bool grows)
{
    // Each finished tween starts the opposite one. From a rest height of 60 the button goes to
    // 200, then to 60, then to 200 again, and the chain ends once the button no longer exists.
    const auto button = weak.lock();
    if (!button)
        return;
    button->tween(GROWTH_SECONDS,
                  {.height = grows ? GROWN_HEIGHT : restHeight,
                   .onComplete = [weak, restHeight, grows] { breathe(weak, restHeight, !grows); }});
}

void testHighlightOverlay(TestScreen& screen)
{
    // Shared by both callbacks. The first touch of the lower button turns it from false to true
    // and highlights; further touches find true and do nothing, until the target button sets it
    // back to false and clears the highlight and the pointer.
    const auto highlighted = std::make_shared<bool>(false);
    const auto target = screen.addButton("I'm highlighted!", [highlighted] {
        if (!std::exchange(*highlighted, false))
            return;
        Tutorial::removeHighlights();
        Tutorial::removePointers();
    });
    screen.addButton("Touch me!", [highlighted, weak = std::weak_ptr(target)] {
        const auto button = weak.lock();
        if (!button || std::exchange(*highlighted, true))
            return;
        HighlightDescriptor window({button}, 20, 20, 20, 20, 20, 20, TRACK_DELAY);
        Tutorial::highlight(window);
        Tutorial::addPointer(button, 0, display::stage(), TRACK_DELAY);
    });
    // The rest height has to be read before the first tween changes it.
    target->validate();
    breathe(target, target->height(), true);
}

void testHighlightGroupOverlay(TestScreen& screen)
{
    screen.setLayout(ui::VerticalLayout{.gap = dp(200), .padding = dp(AppTheme::DEFAULT_PADDING)});
    std::vector<Ptr<ui::Button>> buttons;
    buttons.push_back(screen.addButton("add overlay", {}));
    buttons.push_back(screen.addButton("remove overlay", Tutorial::removeHighlights));
    buttons.push_back(screen.addButton("remove overlay", Tutorial::removeHighlights));
    // Attached only now because the handler needs all three buttons; the first was created with an
    // empty callback.
    buttons.front()->onTriggered(
        &screen,
        [first = std::weak_ptr(buttons[0]), second = std::weak_ptr(buttons[1]), third = std::weak_ptr(buttons[2])] {
            // Out of screen order: the bands still follow the buttons down the stage.
            std::vector<HighlightDescriptor> windows{
                HighlightDescriptor({second.lock()}, 20, 20, 20, 20, 20, 20, 0),
                HighlightDescriptor({first.lock()}, 20, 20, 20, 20, 20, 20, 0),
                HighlightDescriptor({third.lock()}, 10, 10, 10, 10, 10, 10, 0),
            };
            std::ignore = Tutorial::highlightGroup(windows);
        });
}

} // namespace

TestRoutines tutorialRoutines()
{
    return {{"testHighlightOverlay", testHighlightOverlay}, {"testHighlightGroupOverlay", testHighlightGroupOverlay}};
}

} // namespace brivio
