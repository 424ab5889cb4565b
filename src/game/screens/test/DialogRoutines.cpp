/*
 * Adds buttons that open the blue and orange alerts with sample texts, with footer buttons, with a
 * close button, or with a restyled footer. Nothing is shown until a button is pressed, and each
 * press builds a new alert.
 */
#include "game/controls/dialogs/AlertCustom.h"
#include "game/screens/test/TestRoutines.h"
#include "game/screens/test/TestScreen.h"

namespace brivio {

namespace {

const vec::Markup MESSAGE = "Hello, world !"_markup;
constexpr auto TITLE = "My title";

void testAlerts(TestScreen& screen)
{
    screen.addButton(
        "Blue PopUp",
        [] {
            AlertBlue::show(MESSAGE, {.title = TITLE, .buttons = {{"Cancel"}, {"OK"}}});
        },
        ButtonsTheme::GREEN);
    screen.addButton(
        "Orange PopUp", [] { AlertOrange::show(MESSAGE, {.title = TITLE, .showCloseButton = true}); },
        ButtonsTheme::GREEN);
}

void testTweenedPopUp(TestScreen& screen)
{
    screen.addButton("Pop up", [] {
        const auto alert = AlertBlue::show("Hello, World!"_markup, {.title = "POPUP", .buttons = {{"Premium"}}});
        // The style goes on after the alert has been shown, through the pointer that show returns,
        // because the footer group belongs to the alert that show has made.
        alert->getFooterButtonGroup().setStyleName(ButtonsTheme::ALERT_SINGLE_ORANGE_BUTTON_GROUP);
    });
}

} // namespace

TestRoutines dialogRoutines()
{
    return {{"testAlerts", testAlerts}, {"testTweenedPopUp", testTweenedPopUp}};
}

} // namespace brivio
