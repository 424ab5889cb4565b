/*
 * Gives a screen its back button and back-key handling, and flushes the caches once the slide-in
 * is over.
 */
#include "game/screens/HeadedScreen.h"

#include "game/cache/CacheManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/screens/Screens.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

// The way back is looked up once, at construction; later changes to the flow do not add or remove
// the button.
HeadedScreen::HeadedScreen(QString title)
    : PanelScreen(std::move(title))
    , hasPreviousScreen_(ScreenManager::hasPreviousScreen())
{
    setClipContent(false);
}

void HeadedScreen::initialize()
{
    if (hasPreviousScreen_) {
        backButtonHandler = bind(&HeadedScreen::backButtonTriggered);
        backButton_ = ControlFactory::getButton({}, ButtonsTheme::BACK, backButtonHandler);
        ui::Objects items = leftItems();
        // Goes in front of any left items that the screen already has.
        items.insert(items.begin(), backButton_);
        setLeftItems(std::move(items));
    }
    Screens::whenSlidIn(bind(&HeadedScreen::transitionComplete));
}

void HeadedScreen::transitionComplete()
{
    // Read only when the slide ends, so a subclass can clear the flag until then.
    if (flushCacheOnTransitionComplete)
        CacheManager::flushAll();
}

void HeadedScreen::backButtonTriggered()
{
    ScreenManager::moveFrom(*this, ScreenManager::Step::Back);
}

} // namespace brivio
