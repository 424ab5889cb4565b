#include "game/controls/theme/ThemePicker.h"
#include "game/screens/managers/LoginScreenManager.h"
#include "game/screens/tutorial/Tutorial.h"

namespace brivio {

// Temporary bodies of the classes that are declared but not built yet. Whoever builds a class deletes its group and
// its include; the last one deletes this file.

// ThemePicker

void ThemePicker::resetCurrentThemes() { }

// Tutorial

void Tutorial::start()
{
    ScreenManager::switchTo<LoginScreenManager>();
}

} // namespace brivio
