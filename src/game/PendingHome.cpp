#include "game/controls/factory/ControlFactory.h"
#include "game/localization/getLS.h"
#include "game/screens/game/FindOpponentScreen.h"
#include "game/screens/tutorial/OfferwallTutorial.h"
#include "game/social/Share.h"

namespace brivio {

// More temporary bodies: see Pending.cpp.

// OfferwallTutorial

bool OfferwallTutorial::canStartTutorial()
{
    return false;
}

void OfferwallTutorial::start(Callback) { }

// FindOpponentScreen

void FindOpponentScreen::findQuickGameFromHome() { }

// Share

Share::ButtonPtr Share::getShareAppButton(bool, const ShareButtonOptions& options)
{
    return ControlFactory::getButton(options.label.isEmpty() ? QString() : getLS(options.label), options.style);
}

Share::ButtonPtr Share::getShareResultButton(const Ref<Game>&, const ShareButtonOptions& options)
{
    return getShareAppButton(false, options);
}

} // namespace brivio
