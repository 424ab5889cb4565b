/*
 * Lays out one row of a player's profile: rating block, avatar and three medal counters, spread
 * with equal gaps. The constructor creates the visible parts, initialize adds the buttons that
 * apply, and draw measures everything before placing it, since the gap depends on the total width.
 * The optional parts, the rank label and both buttons, stay null when they do not apply, and the
 * layout checks for that.
 */
#include "game/screens/profile/ProfilePlayerGroup.h"

#include "game/assets/Assets.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/player/Avatar.h"
#include "game/data/GameData.h"
#include "game/screens/home/HomeActions.h"
#include "game/screens/managers/HomeScreenManager.h"

namespace brivio {

namespace {

constexpr double SYMBOL_GAP = 10;
constexpr double MEDALS_TOP = 14;

} // namespace

ProfileStatMedalDisplayer::ProfileStatMedalDisplayer(int cupNumber, int medals)
    : medal_(addChild(AppAssets::getFixed(MEDAL_SYMBOLS.at(cupNumber))))
    , label_(addChild(ControlFactory::getLabel("x" + QString::number(medals), LabelsTheme::PROFILE_STAT_MEDAL)))
{
    label_->setTextFormat(LabelsTheme::getStatMedalTextRendererFactory(cupNumber));
}

void ProfileStatMedalDisplayer::draw()
{
    // The label's width and height are read below, so it has to be validated first.
    label_->validate();
    const QSizeF size = ui::footprint(*medal_);
    ui::place(*label_, (size.width() - label_->width()) / 2,
              (size.height() - label_->height()) / 2 + dp(LABEL_Y_OFFSET));
    // Only the medal sets the size; the label is centred on it, shifted by the offset, and does
    // not widen the row.
    setMeasuredSize(size);
}

ProfilePlayerGroup::ProfilePlayerGroup(Ref<Player> player, int rank, int eloRating, int cup0Medals, int cup1Medals,
                                       int cup2Medals)
    : player_(std::move(player))
    , rank_(rank)
    , background_(addChild(AppAssets::getScale9("ProfileStatGroupBG")))
    , symbol_(addChild(SecondaryAssets::getFixed("RankingSymbol")))
    , rating_(addChild(ControlFactory::getLabel(QString::number(eloRating), LabelsTheme::RANKINGS_ELO_RATING)))
{
    // Ranks count from zero, so 0 is shown as #1. A negative rank means there is none, and then
    // neither the label nor the rankings button is created.
    if (rank_ >= 0) {
        rankLabel_ =
            addChild(ControlFactory::getLabel("#" + QString::number(rank_ + 1), LabelsTheme::RANKINGS_AVATAR_RANK));
    }
    avatar_ = add<Avatar>(player_);
    // The order here is the order from left to right: cup 2, cup 1, cup 0.
    for (const auto& [cup, count] : {std::pair(2, cup2Medals), {1, cup1Medals}, {0, cup0Medals}})
        medals_.push_back(add<ProfileStatMedalDisplayer>(cup, count));
}

void ProfilePlayerGroup::initialize()
{
    if (rank_ >= 0) {
        rankingsBtn_ = addChild(ControlFactory::getButton({}, ButtonsTheme::TEXT_BLUE,
                                                          [] { inHomeFlow(&HomeScreenManager::onRankingBtn); }));
    }
    // Only the player's own profile offers the avatar button.
    if (player_ && player_->equivalent(GameData::player)) {
        customizeBtn_ = addChild(ControlFactory::getButton(
            {}, ButtonsTheme::TEXT_BLUE, [] { inHomeFlow(&HomeScreenManager::onCustomizeAvatarBtn); }));
    }
}

void ProfilePlayerGroup::draw()
{
    const double height = dp(DESIGN_HEIGHT);
    background_->setSize({width(), height});
    // `rankLabel_` may be null.
    for (const auto& label : {rating_, rankLabel_}) {
        if (label)
            label->validate();
    }
    avatar_->validate();

    const double blockWidth = ratingBlockWidth();
    std::vector<double> widths{blockWidth, avatar_->width()};
    for (const auto& medal : medals_) {
        medal->validate();
        widths.push_back(medal->width());
    }
    // Five blocks leave six gaps, the outer edges included: with a width of 600 and blocks adding
    // up to 420, each gap is 30. If the blocks are wider than the row, the gap is 0 and they run
    // past the right edge.
    const double gap =
        std::max(0.0, (width() - std::accumulate(widths.begin(), widths.end(), 0.0)) / (widths.size() + 1));

    placeRatingBlock(gap, blockWidth, height);
    const double avatarLeft = gap + blockWidth + gap;
    ui::place(*avatar_, avatarLeft, (height - avatar_->height()) / 2);
    double x = avatarLeft + avatar_->width() + gap;
    for (const auto& medal : medals_) {
        ui::place(*medal, x, dp(MEDALS_TOP));
        x += medal->width() + gap;
    }
    coverWithButtons(blockWidth, avatarLeft, gap, height);
    setMeasuredSize({width(), height});
}

// The rating block: the symbol, then the rating with the place above it.
double ProfilePlayerGroup::ratingBlockWidth() const
{
    // Both labels share one column, as wide as the wider of the two.
    const double labelsWidth = std::max(rating_->width(), rankLabel_ ? rankLabel_->width() : 0.0);
    return ui::footprint(*symbol_).width() + dp(SYMBOL_GAP) + labelsWidth;
}

void ProfilePlayerGroup::placeRatingBlock(double left, double blockWidth, double height)
{
    const double labelsRight = left + blockWidth;
    const double pairHeight = rating_->height() + (rankLabel_ ? rankLabel_->height() : 0);
    // The two labels are centred as one pair. In a height of 100, a rank label 20 high and a
    // rating 30 high start at 25 and 45. Without a rank label, the rating alone is centred.
    const double pairTop = (height - pairHeight) / 2;
    if (rankLabel_)
        ui::place(*rankLabel_, labelsRight - rankLabel_->width(), pairTop);
    ui::place(*rating_, labelsRight - rating_->width(), pairTop + pairHeight - rating_->height());
    const double symbolHeight = ui::footprint(*symbol_).height();
    // The symbol is centred on the rating, not on the row, so it sits lower when a rank is shown
    // above.
    ui::place(*symbol_, left, rating_->y() + (rating_->height() - symbolHeight) / 2);
}

// The buttons over the rating block and the avatar reach halfway into the gaps around them.
void ProfilePlayerGroup::coverWithButtons(double blockWidth, double avatarLeft, double gap, double height)
{
    // With a gap of 20 and a block 150 wide, the button runs from 10 to 180, while the block
    // itself runs from 20 to 170.
    if (rankingsBtn_) {
        rankingsBtn_->setSize({blockWidth + gap, height});
        ui::place(*rankingsBtn_, gap / 2, 0);
    }
    if (customizeBtn_) {
        customizeBtn_->setSize({avatar_->width() + 2 * gap, height});
        ui::place(*customizeBtn_, avatarLeft - gap, 0);
    }
}

} // namespace brivio
