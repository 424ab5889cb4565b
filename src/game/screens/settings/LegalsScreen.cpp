#include "game/screens/settings/LegalsScreen.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/legals/LegalsLink.h"
#include "game/controls/logo/LogoBig.h"
#include "game/localization/getLS.h"
#include "game/settings/WebServices.h"

namespace brivio {

namespace {

// Design pixels.
constexpr double GAP = 24;
constexpr double SIDE_MARGIN = 30;
constexpr double SMALL_BLANK = 10;
constexpr double LINKS_GAP = 14;
constexpr double LINKS_PADDING = 18;

} // namespace

LegalsScreen::LegalsScreen()
    : HeadedScreen(getLS("LEGALS_SCREEN_TITLE"))
{
    // A screen taller than the page keeps it in the middle, rather than a band of plain background under the links.
    setLayout(ui::VerticalLayout{
        .gap = dp(GAP), .padding = dp({GAP, SIDE_MARGIN, 2 * GAP}), .verticalAlign = ui::Align::Middle});
}

void LegalsScreen::initialize()
{
    HeadedScreen::initialize();
    addChild(ControlFactory::getHGroup({make<LogoBig>()}, {.horizontalAlign = Align::Center}, Clip::Off));
    addChild(ControlFactory::getLabel(getLS("LEGALS_SCREEN_CREATORS"), LabelsTheme::LEGALS_CREATORS_TITLE));
    addChild(ControlFactory::getLabel(getLS("LEGALS_SCREEN_COLLABORATORS_AND_COPYRIGHT"), LabelsTheme::LEGALS_CREATORS,
                                      WordWrap::On));
    addChild(ControlFactory::getSpacer({.height = SMALL_BLANK}));

    // The links share one card, which reads as the place to get in touch and keeps the page within a phone's height.
    const QString mailbox = WebServices::supportMailbox();
    const auto links = ControlFactory::getVGroup(
        {
            make<LegalsLink>(getLS("LEGALS_SCREEN_SUPPORT"), "mailto:" + mailbox, mailbox),
            make<LegalsLink>(getLS("LEGALS_SCREEN_NON_DISCLOSURE_AGREEMENT"), WebServices::site() + PRIVACY_PATH),
            make<LegalsLink>(getLS("LEGALS_SCREEN_TERMS_OF_USE"), WebServices::site() + TERMS_OF_USE_PATH),
        },
        {.gap = dp(LINKS_GAP), .padding = dp(LINKS_PADDING)}, Clip::Off);
    links->setBackground(AppAssets::getScale9("ListSingleItemUp"));
    addChild(links);
}

} // namespace brivio
