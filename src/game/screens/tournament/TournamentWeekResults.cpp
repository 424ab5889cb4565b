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
    addMascot(*title, week_->getCupsNumber());

    ui::Objects cups;
    for (int cup = week_->getCupsNumber() - 1; cup >= 0; --cup)
        cups.push_back(make<WeekResultsCupDisplayer>(cup, week_->getCup(cup)->name, itemAt(champions_, cup)));
    addAnchored(ControlFactory::getVGroup(cups, {.gap = dp(CUPS_GAP), .horizontalAlign = Align::Justify}, Clip::Off),
                {.right = dp(MARGIN), .left = dp(MARGIN), .verticalCenter = 0});
    addAnchored(ControlFactory::getButton(getLS("STD_OK"), ButtonsTheme::BLUE_MEDIUM, onContinue_),
                {.bottom = dp(BUTTON_BOTTOM), .horizontalCenter = 0});
}

/// On a tall screen the mascot stands in the room between the title and the cups, laid over the panel rather than in
/// its layout, so that it moves neither. It shrinks to the room, which a tall phone's cups leave smaller than its
/// height.
void TournamentWeekResults::addMascot(ui::Label& title, int cups)
{
    const QSizeF stage = display::stage().size();
    title.setWidth(stage.width() - 2 * dp(MARGIN));
    title.validate();
    const double cupsHeight = dp(cups * CUP_HEIGHT + std::max(0, cups - 1) * CUPS_GAP);
    const double roomTop = dp(TITLE_TOP) + title.height();
    const double room = (stage.height() - cupsHeight) / 2 - roomTop;
    const double height = std::min(dp(MASCOT_HEIGHT), room - dp(2 * CUPS_GAP));
    if (height < dp(MASCOT_SMALLEST_HEIGHT))
        return;
    const auto mascot = add<Mascot>("WeekLemonSymbol", MASCOT_RAYS);
    mascot->setIncludeInLayout(false);
    mascot->validate();
    mascot->setScale(height / mascot->height());
    const QSizeF shown = mascot->size() * mascot->scaleX();
    mascot->setPosition((stage.width() - shown.width()) / 2, roomTop + (room - shown.height()) / 2);
}

} // namespace brivio
