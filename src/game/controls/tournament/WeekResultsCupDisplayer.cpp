#include "game/controls/tournament/WeekResultsCupDisplayer.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/tournament/ChampionsDisplayer.h"
#include "game/controls/tournament/CupArt.h"
#include "game/localization/getLS.h"
#include "game/theme/LabelsTheme.h"

namespace brivio {

namespace {

constexpr double PADDING = 15;
constexpr double HEIGHT = 174;
/// Without champions there is only the title to show, and a line under it that says so.
constexpr double EMPTY_HEIGHT = 70;
constexpr double NOTE_GAP = 6;

} // namespace

WeekResultsCupHeader::WeekResultsCupHeader(int cup, const QString& title)
{
    const CupArt art(cup);
    setHeight(40_dp);
    setBackground(AppAssets::getScale9(art.symbol("Cup%1HeaderBG")));
    title_ = add<ui::Label>(title, LabelsTheme::getTournamentTitleTextRendererFactory(art.titleColor()));
    medal_ = addChild(AppAssets::getFixed(art.symbol("Medal%1SmallSymbol")));
}

void WeekResultsCupHeader::draw()
{
    Control::draw();
    const QRectF inside = dp({0, PADDING}).shrink(localBounds());
    title_->setWidth(inside.width());
    ui::place(*title_, inside, Align::Left, Align::Middle);
    medal_->setPosition(inside.right() - medal_->width(), -2_dp);
}

WeekResultsResults::WeekResultsResults(int cup, RefList<Player> champions)
{
    setHeight(dp(champions.empty() ? EMPTY_HEIGHT : HEIGHT));
    setBackground(AppAssets::getScale9(CupArt(cup).symbol("Cup%1LastItemBG")));
    title_ = add<ui::Label>(getLS("WEEK_RESULTS_TITLE"), LabelsTheme::getTournamentTitleTextRendererFactory(0x3C5A67));
    if (champions.empty())
        nobody_ = addChild(
            ControlFactory::getLabel(getLS("WEEK_RESULTS_NO_CHAMPION"), LabelsTheme::CARD_NOTE_LEFT, WordWrap::On));
    champions_ = add<ChampionsDisplayer>(std::move(champions), ChampionsOptions{.linkToProfile = false});
}

void WeekResultsResults::draw()
{
    Control::draw();
    const QRectF inside = Insets(dp(PADDING)).shrink(localBounds());
    title_->setWidth(inside.width());
    title_->setPosition(inside.topLeft());
    champions_->setWidth(inside.width());
    champions_->setPosition(inside.left(), inside.bottom() - champions_->height());
    if (!nobody_)
        return;
    title_->validate();
    nobody_->setWidth(inside.width());
    nobody_->validate();
    nobody_->setPosition(inside.left(), title_->y() + title_->height() + dp(NOTE_GAP));
    setHeight(std::max(dp(EMPTY_HEIGHT), nobody_->y() + nobody_->height() + dp(PADDING)));
}

WeekResultsCupDisplayer::WeekResultsCupDisplayer(int cup, const QString& title, RefList<Player> champions)
    : results_(add<WeekResultsResults>(cup, std::move(champions)))
    , header_(add<WeekResultsCupHeader>(cup, title))
{
}

void WeekResultsCupDisplayer::draw()
{
    header_->setWidth(width());
    results_->setWidth(width());
    // The results' height follows the width when a line says that the cup has no champion.
    results_->validate();
    setMeasuredSize(0, header_->height() + results_->height());
    results_->setY(header_->height() - 1_dp);
}

} // namespace brivio
