/*
 * Shows a player's rank as a cursor and a fill on a horizontal gauge, and wraps that gauge in a
 * titled panel. Colour and position are worked out once, from the constructor's rank and field
 * size, while draw() only turns the position into pixels. Layout runs from the inside out: the
 * group gives the gauge its width, validates it, then sizes the panel from the height the gauge
 * has measured.
 */
#include "game/controls/profile/ProfileRankGroup.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"

namespace brivio {

namespace {

constexpr double PANEL_MARGIN = 15;
constexpr double TITLE_GAP = 4;

const char* fillSymbol(ProfileStatRankDisplayer::Fill fill)
{
    switch (fill) {
    case ProfileStatRankDisplayer::Fill::Green: return "ProfileRankFillGreen";
    case ProfileStatRankDisplayer::Fill::Orange: return "ProfileRankFillOrange";
    case ProfileStatRankDisplayer::Fill::Red: break;
    }
    return "ProfileRankFillRed";
}

} // namespace

ProfileStatRankDisplayer::Fill ProfileStatRankDisplayer::fillOf(int rankMax, int rank)
{
    // An unknown rank is tested before the field size, so it stays orange and in the middle even
    // when rankMax is 0.
    if (rank < 0)
        return Fill::Orange;
    if (rankMax < 2)
        return Fill::Green;
    // Among 9 players, ranks 0 to 2 are green, 3 to 5 orange and 6 to 8 red, as a share of exactly
    // one or two thirds falls to the worse colour.
    const double share = static_cast<double>(rank) / rankMax;
    if (share < 1.0 / 3)
        return Fill::Green;
    return share < 2.0 / 3 ? Fill::Orange : Fill::Red;
}

double ProfileStatRankDisplayer::positionOf(int rankMax, int rank)
{
    if (rank < 0)
        return 0.5;
    // With nobody else to be measured against, the player is first.
    if (rankMax < 2)
        return 1;
    // Dividing by rankMax - 1 lets the last place reach the left end: among 5 players, rank 0
    // gives 1, rank 2 gives 0.5 and rank 4 gives 0. The clamp holds a rank beyond the field at 0.
    return std::clamp(1 - static_cast<double>(rank) / (rankMax - 1), 0.0, 1.0);
}

ProfileStatRankDisplayer::ProfileStatRankDisplayer(int rankMax, int rank)
    : position_(positionOf(rankMax, rank))
    , fill_(addChild(AppAssets::getScale3(fillSymbol(fillOf(rankMax, rank)))))
    , outline_(addChild(AppAssets::getScale3("ProfileRankOutline")))
    , cursor_(addChild(AppAssets::getFixed("ProfileRankCursorSymbol")))
    , total_(addChild(ControlFactory::getLabel(QString::number(rankMax), LabelsTheme::PROFILE_STAT_RANK)))
    , first_(addChild(ControlFactory::getLabel("1", LabelsTheme::PROFILE_STAT_RANK)))
    , place_(addChild(
          ControlFactory::getLabel(rank < 0 ? "??" : QString::number(rank + 1), LabelsTheme::PROFILE_STAT_RANK)))
{
}

void ProfileStatRankDisplayer::draw()
{
    const double outlinePadding = dp(OUTLINE_PADDING);
    const double fillOffset = dp(FILL_OFFSET);
    // The length open to the fill, inside both paddings: 200 pixels at a scale of 1 leave 200 - 14
    // - 4 = 182. A control narrower than its paddings gets 0 instead of a negative length.
    const double inner = std::max(0.0, width() - 2 * outlinePadding - 2 * fillOffset);
    // The labels are measured first, because the positions below depend on their sizes.
    for (const auto& label : {total_, first_, place_})
        label->validate();

    const double cursorX = outlinePadding + fillOffset + inner * position_;
    ui::place(*place_, cursorX - place_->width() / 2, dp(PADDING_V));
    const double cursorTop = place_->y() + place_->height();
    ui::place(*cursor_, cursorX - cursor_->width() / 2, cursorTop);
    const double outlineTop = cursorTop + cursor_->height();
    outline_->setSize({width() - 2 * outlinePadding, outline_->height()});
    ui::place(*outline_, outlinePadding, outlineTop);
    // In last place the fill has no length, so it is hidden rather than drawn at zero width.
    fill_->setVisible(inner * position_ > 0);
    fill_->setSize({inner * position_, outline_->height() - 2 * fillOffset});
    ui::place(*fill_, outlinePadding + fillOffset, outlineTop + fillOffset);

    const double labelsTop = outlineTop + outline_->height();
    ui::place(*total_, outlinePadding, labelsTop);
    ui::place(*first_, width() - outlinePadding - first_->width(), labelsTop);
    setMeasuredSize({width(), labelsTop + std::max(total_->height(), first_->height())});
}

ProfileRankGroup::ProfileRankGroup(const QString& title, int rankMax, int rank)
    : title_(addChild(ControlFactory::getLabel(title, LabelsTheme::PROFILE_GROUP_TITLE)))
    , panel_(addChild(AppAssets::getScale9("ProfileStatGroupBG")))
    , gauge_(add<ProfileStatRankDisplayer>(rankMax, rank))
{
}

void ProfileRankGroup::draw()
{
    const double margin = dp(PANEL_MARGIN);
    title_->validate();
    ui::place(*title_, margin, 0);
    const double top = std::round(title_->height() + dp(TITLE_GAP));
    gauge_->setWidth(width() - 2 * margin);
    // The gauge sets its height in its own draw(), so it is validated after its width is known and
    // before that height is read.
    gauge_->validate();
    ui::place(*gauge_, margin, top + margin);
    const double panelHeight = gauge_->height() + 2 * margin;
    panel_->setSize({width(), panelHeight});
    panel_->setPosition(0, top);
    setMeasuredSize({width(), std::round(top + panelHeight)});
}

} // namespace brivio
