/*
 * Builds a cup's block in the week results from a title bar and a panel of champions below it.
 * CupArt turns the cup's number into the names of the pictures and the title's colour. The bar and
 * the panel fix their own heights when they are built, while the width comes from the owner and is
 * handed down in draw(), where each part then lays out its contents.
 */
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
    // Padding applies to the sides only, so the title is centred over the full height of the bar.
    // The medal ends at the right padding and rises 2 units above the bar's top edge.
    const QRectF inside = dp({0, PADDING}).shrink(localBounds());
    title_->setWidth(inside.width());
    ui::place(*title_, inside, Align::Left, Align::Middle);
    medal_->setPosition(inside.right() - medal_->width(), -2_dp);
}

WeekResultsResults::WeekResultsResults(int cup, RefList<Player> champions)
{
    setHeight(dp(HEIGHT));
    setBackground(AppAssets::getScale9(CupArt(cup).symbol("Cup%1LastItemBG")));
    title_ = add<ui::Label>(getLS("WEEK_RESULTS_TITLE"), LabelsTheme::getTournamentTitleTextRendererFactory(0x3C5A67));
    // The list has to be tested here, before it is moved into the displayer below.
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
    // The width is set before the height is read, since the strip is hung from the bottom padding
    // by its own height.
    champions_->setWidth(inside.width());
    champions_->setPosition(inside.left(), inside.bottom() - champions_->height());
    if (!nobody_)
        return;
    // The line stands where the avatars would, inside the empty strip, which keeps its height.
    const QRectF strip(champions_->position(), champions_->size());
    nobody_->setWidth(strip.width());
    // The text wraps to the width just set, so the label is measured again before it is centred by
    // its height.
    nobody_->validate();
    ui::place(*nobody_, strip, Align::Left, Align::Middle);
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
    setMeasuredSize(0, header_->height() + results_->height());
    // The panel slides 1 unit under the header. At one pixel per unit it runs from 39 to 213, in a
    // block measured as 40 + 174 = 214.
    results_->setY(header_->height() - 1_dp);
}

} // namespace brivio
