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
constexpr double CUP_HEIGHT = 40 + 174;
constexpr double MASCOT_HEIGHT = 156;
/// Smaller than this, the mascot would be a speck: the room stays empty.
constexpr double MASCOT_SMALLEST_HEIGHT = 72;
constexpr double MASCOT_RAYS = 2;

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

    const auto title =
        addAnchored(ControlFactory::getLabel(getLS("TOURNAMENT_WEEK_RESULTS_TITLE"), LabelsTheme::WEEK_RESULTS_TITLE),
                    {.top = dp(TITLE_TOP), .right = dp(MARGIN), .left = dp(MARGIN)});
    const auto ok = addAnchored(ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM, onContinue_),
                                {.bottom = dp(BUTTON_BOTTOM), .horizontalCenter = 0});

    const double cupsCenter = addMascot(*title, *ok);

    ui::Objects cups;
    for (int cup = week_->getCupsNumber() - 1; cup >= 0; --cup)
        cups.push_back(make<WeekResultsCupDisplayer>(cup, week_->getCup(cup)->name, itemAt(champions_, cup)));
    addAnchored(ControlFactory::getVGroup(cups, {.gap = dp(CUPS_GAP), .horizontalAlign = Align::Justify}, Clip::Off),
                {.right = dp(MARGIN), .left = dp(MARGIN), .verticalCenter = cupsCenter});
}

/// The cups stand in the middle, as on a screen of the design's height. A taller screen leaves room for the mascot
/// between the title and the cups: the title, the mascot, the cups and OK then share the height in equal gaps, so that
/// the room does not gather under the cups. The mascot lies behind the cups and out of the panel's layout. Answers
/// where the middle of the cups lies below the middle of the screen.
double TournamentWeekResults::addMascot(ui::Label& title, ui::Control& ok)
{
    const QSizeF stage = display::stage().size();
    title.setWidth(stage.width() - 2 * dp(MARGIN));
    title.validate();
    ok.validate();
    const int count = week_->getCupsNumber();
    const double cupsHeight = dp(count * CUP_HEIGHT + std::max(0, count - 1) * CUPS_GAP);
    const double top = dp(TITLE_TOP) + title.height();
    const double room = stage.height() - dp(BUTTON_BOTTOM) - ok.height() - top - cupsHeight;
    const double height = std::min(dp(MASCOT_HEIGHT), room - 3 * dp(CUPS_GAP));
    if (height < dp(MASCOT_SMALLEST_HEIGHT))
        return 0;
    const double gap = (room - height) / 3;
    const auto mascot = add<Mascot>("WeekLemonSymbol", MASCOT_RAYS);
    mascot->setIncludeInLayout(false);
    mascot->validate();
    mascot->setScale(height / mascot->height());
    mascot->setPosition((stage.width() - mascot->width() * mascot->scaleX()) / 2, top + gap);
    const double cupsTop = top + gap + height + gap;
    return cupsTop + cupsHeight / 2 - stage.height() / 2;
}

} // namespace brivio
