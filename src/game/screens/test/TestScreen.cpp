/*
 * Looks up one named test routine and hands it the screen once the heading and a default vertical
 * layout are in place, so the routine can add its buttons or set another layout.
 */
#include "game/screens/test/TestScreen.h"

#include "game/screens/SplashScreen.h"
#include "game/screens/test/TestRoutines.h"
#include "game/theme/AppTheme.h"

namespace brivio {

namespace {

QString chosenRoutine = BRIVIO_TEST_ROUTINE;

TestRoutine routineNamed(const QString& name)
{
    const TestRoutines routines = allTestRoutines();
    const auto found = std::ranges::find(routines, name, &TestRoutine::name);
    if (found == routines.end())
        throw Error("There is no test routine named " + name);
    // Returned by value, since the list it was found in dies with this call.
    return *found;
}

} // namespace

TestScreen::TestScreen()
    : HeadedScreen("Test Screen")
{
}

void TestScreen::chooseRoutine(const QString& name)
{
    // The lookup comes first, so an unknown name throws and leaves the earlier choice in place.
    chosenRoutine = routineNamed(name).name;
}

Ptr<ui::Button> TestScreen::addButton(const QString& label, ControlFactory::Callback onTriggered, const QString& style)
{
    return addChild(ControlFactory::getButton(label, style, std::move(onTriggered)));
}

void TestScreen::initialize()
{
    HeadedScreen::initialize();
    SplashScreen::hide();
    setLayout(ui::VerticalLayout{.gap = dp(AppTheme::DEFAULT_GAP), .padding = dp(AppTheme::DEFAULT_PADDING)});
    routineNamed(chosenRoutine).run(*this);
}

} // namespace brivio
