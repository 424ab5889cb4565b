#include "game/screens/tournament/TournamentWeekResults.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/logo/Mascot.h"
#include "game/controls/tournament/WeekResultsCupDisplayer.h"
#include "game/localization/getLS.h"
#include "game/model/TournamentWeek.h"
#include "platform/display/Stage.h"

#include <numbers>

namespace brivio {

namespace {

constexpr double TITLE_TOP = 40;
constexpr double MARGIN = 15;
constexpr double CUPS_GAP = 20;
constexpr double BUTTON_BOTTOM = 40;
constexpr double FLARE_SCALE = 4;
// Design pixels that the title and the button take with their margins, and what a cup's block takes with or without
// champions, so as to know whether the mascot fits between them.
constexpr double TITLE_AND_BUTTON = 250;
constexpr double CUP_HEIGHT = 214;
constexpr double EMPTY_CUP_HEIGHT = 110;
constexpr double MASCOT_HEIGHT = 156;
constexpr double MASCOT_RAYS = 2;

bool fitsMascot(const std::vector<RefList<Player>>& champions, int cups)
{
    double needed = TITLE_AND_BUTTON + MASCOT_HEIGHT;
    for (int cup = 0; cup < cups; ++cup)
        needed += (itemAt(champions, cup).empty() ? EMPTY_CUP_HEIGHT : CUP_HEIGHT) + CUPS_GAP;
    return needed <= display::stage().height() / App::scale;
}

} // namespace

TournamentWeekResults::TournamentWeekResults(Ref<TournamentWeek> week, std::vector<RefList<Player>> champions,
                                             std::function<void()> onContinue)
    : ui::Group(ui::AnchorLayout{})
    , week_(std::move(week))
    , champions_(std::move(champions))
    , onContinue_(std::move(onContinue))
{
}

void TournamentWeekResults::initialize()
{
    const QSizeF stage = display::stage().size();
    const auto background = addChild(ResultsAssets::getFixed("ResultsRetryBG", false));
    background->setSize(stage.width() + 4, stage.height() + 4);
    background->setPosition(-2, -2);

    const auto flare = addChild(AppAssets::getFixed("FlareSmall"));
    flare->centerPivot();
    flare->setPosition(stage.width() / 2, stage.height() / 2);
    flare->setRotation(std::numbers::pi / 2);
    flare->setAlpha(0.7);
    flare->setScale(FLARE_SCALE);

    addAnchored(ControlFactory::getLabel(getLS("TOURNAMENT_WEEK_RESULTS_TITLE"), LabelsTheme::WEEK_RESULTS_TITLE),
                {.top = dp(TITLE_TOP), .right = dp(MARGIN), .left = dp(MARGIN)});

    ui::Objects cups;
    if (fitsMascot(champions_, week_->getCupsNumber()))
        cups.push_back(make<Mascot>("WeekLemonSymbol", MASCOT_RAYS));
    for (int cup = week_->getCupsNumber() - 1; cup >= 0; --cup)
        cups.push_back(make<WeekResultsCupDisplayer>(cup, week_->getCup(cup)->name, itemAt(champions_, cup)));
    addAnchored(ControlFactory::getVGroup(cups, {.gap = dp(CUPS_GAP), .horizontalAlign = Align::Justify}, Clip::Off),
                {.right = dp(MARGIN), .left = dp(MARGIN), .verticalCenter = 0});

    addAnchored(ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM, onContinue_),
                {.bottom = dp(BUTTON_BOTTOM), .horizontalCenter = 0});
}

} // namespace brivio
