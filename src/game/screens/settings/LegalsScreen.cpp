#include "game/screens/settings/LegalsScreen.h"

#include "game/controls/factory/ControlFactory.h"
#include "game/controls/legals/LegalsLink.h"
#include "game/controls/logo/LogoBig.h"
#include "game/localization/getLS.h"
#include "game/start/WebServices.h"

namespace brivio {

namespace {

// Design pixels.
constexpr double GAP = 24;
constexpr double SIDE_MARGIN = 30;
constexpr double SMALL_BLANK = 10;

} // namespace

LegalsScreen::LegalsScreen()
    : HeadedScreen(getLS("LEGALS_SCREEN_TITLE"))
{
    setLayout(ui::VerticalLayout{.gap = dp(GAP), .padding = dp({GAP, SIDE_MARGIN, 2 * GAP})});
}

void LegalsScreen::initialize()
{
    HeadedScreen::initialize();
    addChild(ControlFactory::getHGroup({make<LogoBig>()}, {.horizontalAlign = Align::Center}, Clip::Off));
    addChild(ControlFactory::getLabel(getLS("LEGALS_SCREEN_CREATORS"), LabelsTheme::LEGALS_CREATORS_TITLE));
    addChild(ControlFactory::getLabel(getLS("LEGALS_SCREEN_COLLABORATORS_AND_COPYRIGHT"), LabelsTheme::LEGALS_CREATORS,
                                      WordWrap::On));
    addChild(ControlFactory::getSpacer({.height = SMALL_BLANK}));

    const QString mailbox = WebServices::supportMailbox();
    addChild(make<LegalsLink>(getLS("LEGALS_SCREEN_SUPPORT"), "mailto:" + mailbox, mailbox));
    addChild(make<LegalsLink>(getLS("LEGALS_SCREEN_NON_DISCLOSURE_AGREEMENT"), WebServices::site() + PRIVACY_PATH));
    addChild(make<LegalsLink>(getLS("LEGALS_SCREEN_TERMS_OF_USE"), WebServices::site() + TERMS_OF_USE_PATH));
}

} // namespace brivio
