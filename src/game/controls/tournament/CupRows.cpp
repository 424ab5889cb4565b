/*
 * Builds the blocks of the tournament ladder: a cup's header, a championship with its strip of
 * champions, and a folded cup that stacks the first above the second. Constructors choose symbols
 * by cup number through CupArt and create the children; draw() then places them within the current
 * width and reports the height needed. In a folded cup the header's height decides where the block
 * goes, and the block's bottom how tall the whole is.
 */
#include "game/controls/tournament/CupRows.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/tournament/ChampionsDisplayer.h"
#include "game/controls/tournament/CupArt.h"
#include "game/localization/getLS.h"

namespace brivio {

namespace {

constexpr double margin = 15;
constexpr double titleHeight = 40;
constexpr double rewardHeight = 70;
constexpr double championsHeight = 97;
constexpr double championsTopMargin = 15;
constexpr double accessoryGap = 10;

Ptr<ui::Label> makeTitle(const QString& text, QRgb color)
{
    auto title = ControlFactory::getLabel(text, LabelsTheme::TOURNAMENT_TITLE);
    title->setTextFormat(LabelsTheme::getTournamentTitleTextRendererFactory(color));
    return title;
}

void placeTitle(ui::Label& title, double rowWidth)
{
    // A row narrower than its two margins, such as one of width 0, would otherwise give a negative
    // width.
    title.setWidth(std::max(0.0, rowWidth - 2 * dp(margin)));
    ui::place(title, {dp(margin), 0, 0, dp(titleHeight)}, Align::Left, Align::Middle);
}

} // namespace

ui::ObjectPtr makeWonMark()
{
    return SecondaryAssets::getFixed("TournamentRankWonSymbol");
}

// Members are initialised in their declared order, so the title is added after its strip and the
// medal last of all. rewardLbl_ is only created here and joins the reward strip in the body, after
// the caption and the icon.
HomeCupHeader::HomeCupHeader(const CupRow& cup)
    : titleStrip_(addChild(AppAssets::getScale9(CupArt(cup.cupNumber).symbol("Cup%1HeaderBG"))))
    , title_(addChild(makeTitle(cup.title, CupArt(cup.cupNumber).titleColor())))
    , rewardLbl_(ControlFactory::getLabel(QString::number(cup.reward), LabelsTheme::TOURNAMENT_REWARD))
    , rewardStrip_(add<ui::Group>(ui::HorizontalLayout{5_dp, dp({0, margin}), Align::Left, Align::Middle}))
    , medal_(addChild(AppAssets::getFixed(CupArt(cup.cupNumber).symbol("Medal%1SmallSymbol"))))
{
    rewardStrip_->setBackground(AppAssets::getScale9(CupArt(cup.cupNumber).symbol("Cup%1ItemBG")));
    rewardStrip_->addChildren({
        ControlFactory::getLabel(getLS("HOME_TOURNAMENT_REWARD_TITLE"), LabelsTheme::TOURNAMENT_REWARD_TITLE),
        AppAssets::getFixed(CupArt(cup.cupNumber).symbol("Cup%1RewardIcon")),
        rewardLbl_,
    });
}

void HomeCupHeader::draw()
{
    setMeasuredSize(0, dp(titleHeight + rewardHeight));
    titleStrip_->setSize(width(), dp(titleHeight));
    placeTitle(*title_, width());
    rewardStrip_->setY(dp(titleHeight));
    rewardStrip_->setSize(width(), dp(rewardHeight));
    ui::place(*medal_, width() - dp(margin) - medal_->width(), -2_dp);
}

HomeChampionshipRenderer::HomeChampionshipRenderer(const ChampionshipRow& row, bool isLastItem)
    : title_(addChild(makeTitle(row.title, row.titleColor)))
    , championsDisplayer_(add<ChampionsDisplayer>(row.champions, ChampionsOptions{.displayMedals = true}))
    , accessory_(row.accessory ? addChild(row.accessory) : nullptr)
{
    setBackground(AppAssets::getScale9(CupArt(row.cupNumber).symbol(isLastItem ? "Cup%1LastItemBG" : "Cup%1ItemBG")));
}

void HomeChampionshipRenderer::draw()
{
    // The block keeps its height when nobody has reached it yet, so that every rung of the ladder reads alike.
    const double head = title_->text().isEmpty() ? margin : titleHeight;
    // With a title, 40 + 97 - 15 + 15 gives 137 design pixels; without one, 112. The top margin is
    // taken off because the strip's upper edge lies above the position it is given.
    setMeasuredSize(0, dp(head + championsHeight - championsTopMargin + margin));
    placeTitle(*title_, width());

    QRectF room = dp({0, margin}).shrink(localBounds());
    if (accessory_) {
        ui::place(*accessory_, room, Align::Right, Align::Middle);
        // The strip gives up the accessory's width and the gap, so avatars scroll beside the
        // button or mark and not under it.
        room.setRight(room.right() - accessory_->width() - dp(accessoryGap));
    }
    championsDisplayer_->setPosition(room.left(), dp(head));
    championsDisplayer_->setWidth(std::max(0.0, room.width()));
}

// The row gets no title, as the header shows it, so its head shrinks from 40 to 15 design pixels.
HomeCupRenderer::HomeCupRenderer(const CupRow& cup)
    : block_(add<HomeChampionshipRenderer>(ChampionshipRow{.cupNumber = cup.cupNumber,
                                                           .champions = cup.champions,
                                                           .accessory = cup.isWon ? makeWonMark() : nullptr},
                                           true))
    , header_(add<HomeCupHeader>(cup))
{
    if (cup.champions.empty() && !cup.isWon)
        nobody_ = addChild(
            ControlFactory::getLabel(getLS("HOME_TOURNAMENT_NO_CHAMPION"), LabelsTheme::CARD_NOTE_LEFT, WordWrap::On));
}

void HomeCupRenderer::draw()
{
    header_->setWidth(width());
    block_->setWidth(width());
    block_->setY(ui::footprint(*header_).height());
    setMeasuredSize(0, block_->y() + ui::footprint(*block_).height());
    if (!nobody_)
        return;
    // The line stands where the avatars would, inside the empty strip, which keeps its height.
    block_->validate();
    const auto& strip = *block_->championsDisplayer();
    // The strip's width decides how the text wraps and so how tall the label is, which must be
    // settled before it is centred.
    nobody_->setWidth(strip.width());
    nobody_->validate();
    // The strip's position is relative to the block, so the block's own is added to reach this
    // control's coordinates.
    ui::place(*nobody_, QRectF(strip.position() + block_->position(), strip.size()), Align::Left, Align::Middle);
}

} // namespace brivio
