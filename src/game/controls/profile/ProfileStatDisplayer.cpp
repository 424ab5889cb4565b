/*
 * Draws statistics as filled rings or as plain text, and lines them up in the columns of a titled
 * panel. A ring is rendered to a texture in initialize(), which has to run before draw() because
 * ring_ is null until then. The group limits the width of its statistics, validates them to learn
 * their heights, and aligns their bottoms, so the names at the foot of both kinds share a line.
 */
#include "game/controls/profile/ProfileStatDisplayer.h"

#include "game/art/Art.h"
#include "game/assets/Assets.h"
#include "game/assets/NativeArt.h"
#include "game/controls/factory/ControlFactory.h"
#include "platform/display/Image.h"

namespace brivio {

namespace {

constexpr double GROUP_PADDING = 15;
constexpr double TITLE_GAP = 4;

void turn(vec::Container& art, const char* part, QRgb color, double degrees)
{
    // A symbol without the named part is left as it is. The turn is added to whatever rotation the
    // part already has.
    if (vec::Node* half = art.find(part)) {
        half->tint = QColor(color);
        half->rotation += degrees;
        // Unturned, a half would still leave a sliver of itself along the edge of its mask.
        half->visible = degrees > 0;
    }
}

} // namespace

ProfileStatDisplayer::ProfileStatDisplayer(const QString& name, double fraction, const QString& bigValue,
                                           const QString& smallValue, QRgb ringColor, QRgb nameColor)
    : fraction_(std::clamp(fraction, 0.0, 1.0))
    , ringColor_(ringColor)
    , value_(addChild(ControlFactory::getMarkupLabel(LabelsTheme::getStatDisplayerValueText(bigValue, smallValue),
                                                     LabelsTheme::PROFILE_STAT_VALUE)))
    , name_(addChild(ControlFactory::getLabel(name, LabelsTheme::PROFILE_STAT_NAME)))
{
    name_->setTextFormat(LabelsTheme::getStatNameTextRendererFactory(nameColor));
}

void ProfileStatDisplayer::initialize()
{
    const vec::ContainerPtr art = art::symbols().create("ProfileStatDisplayerMC");
    // Each half turns out from under its mask: the first covers up to a half, the second the rest.
    turn(*art, "firstHalfFill", ringColor_, fraction_ <= 0.5 ? 360 * fraction_ : 180);
    // A fraction of 0.75 turns the first half by 180 degrees and the second by 90; 0.3 turns the
    // first by 108 and hides the second.
    turn(*art, "secondHalfFill", ringColor_, fraction_ <= 0.5 ? 0 : 360 * (fraction_ - 0.5));
    texture_ = getTextureFromNativeArt(*art, App::scale);
    // Index 0 puts the ring beneath the labels, which the constructor has already added.
    ring_ = addChildAt(make<display::Image>(texture_), 0);
}

void ProfileStatDisplayer::draw()
{
    const double side = dp(DISPLAYER_SIZE);
    // The name may be wider than the ring but is never limited to less than the ring's side: at a
    // scale of 1, a maximum of 60 still allows 85. Without a finite maximum the limit is twice the
    // side.
    name_->setMaxWidth(std::max(side, std::isfinite(maxWidth()) ? maxWidth() : side * 2));
    name_->validate();
    value_->validate();
    // The wider of ring and name sets the width, and both are centred in it.
    const double width = std::max(side, name_->width());
    ring_->setSize({side, side});
    ring_->setPosition((width - side) / 2, 0);
    ui::place(*value_, QRectF(ring_->x(), 0, side, side), Align::Center, Align::Middle);
    ui::place(*name_, (width - name_->width()) / 2, side);
    setMeasuredSize({width, side + name_->height()});
}

ProfileTextStatDisplayer::ProfileTextStatDisplayer(const QString& name, const QString& value, QRgb valueColor)
    : value_(addChild(ControlFactory::getLabel(value, LabelsTheme::PROFILE_STAT_TEXT_VALUE)))
    , name_(addChild(ControlFactory::getLabel(name, LabelsTheme::PROFILE_STAT_NAME)))
{
    value_->setTextFormat(LabelsTheme::getStatTextValueTextRendererFactory(valueColor));
    name_->setTextFormat(LabelsTheme::getStatNameTextRendererFactory());
}

void ProfileTextStatDisplayer::draw()
{
    for (const auto& label : {value_, name_}) {
        label->setMaxWidth(std::isfinite(maxWidth()) ? maxWidth() : dp(200));
        label->validate();
    }
    const double width = std::max(value_->width(), name_->width());
    // The height is at least that of a ring with this name under it. At a scale of 1, a name 20
    // high and a value 40 high give 105, with the name at 85 and the value directly above it at
    // 45.
    const double height =
        std::max(dp(ProfileStatDisplayer::DISPLAYER_SIZE) + name_->height(), value_->height() + name_->height());
    ui::place(*name_, (width - name_->width()) / 2, height - name_->height());
    ui::place(*value_, (width - value_->width()) / 2, height - name_->height() - value_->height());
    setMeasuredSize({width, height});
}

ProfileStatGroup::ProfileStatGroup(const QString& title, std::vector<ui::ControlPtr> stats, bool separators)
    : title_(addChild(ControlFactory::getLabel(title, LabelsTheme::PROFILE_GROUP_TITLE)))
    , panel_(addChild(AppAssets::getScale9("ProfileStatGroupBG")))
    , stats_(std::move(stats))
{
    for (const auto& stat : stats_)
        addChild(stat);
    // The signed size matters for an empty list: the bound becomes -1 and the loop never runs.
    // Three statistics get two separators.
    for (int i = 0; separators && i < std::ssize(stats_) - 1; ++i)
        separators_.push_back(addChild(AppAssets::getScale3("ProfileStatSeparator")));
}

void ProfileStatGroup::draw()
{
    const double padding = dp(GROUP_PADDING);
    title_->validate();
    ui::place(*title_, padding, 0);
    const double top = std::round(title_->height() + dp(TITLE_GAP));
    // The width of one column, a third only when there are three statistics. The lower bound of 1
    // avoids a division by zero for an empty group.
    const double third = width() / std::max<double>(1, std::ssize(stats_));
    double tallest = 0;
    for (const auto& stat : stats_) {
        stat->setMaxWidth(third - padding);
        stat->validate();
        // The tallest statistic has to be known before the first one is placed, hence two loops.
        tallest = std::max(tallest, stat->height());
    }
    for (int i = 0; i < std::ssize(stats_); ++i) {
        const auto& stat = stats_[i];
        // Shorter statistics start lower: one 100 high beside one of 105 begins 5 pixels further
        // down, so their bottoms meet.
        ui::place(*stat, std::round(third * i + (third - stat->width()) / 2),
                  std::round(top + padding + tallest - stat->height()));
    }
    const double panelHeight = tallest + 2 * padding;
    for (int i = 0; i < std::ssize(separators_); ++i) {
        // A separator is one padding shorter than the panel, half of it at either end, and is
        // centred on the border between two columns.
        separators_[i]->setSize({separators_[i]->width(), panelHeight - padding});
        ui::place(*separators_[i], std::round(third * (i + 1) - separators_[i]->width() / 2), top + padding / 2);
    }
    panel_->setSize({width(), panelHeight});
    panel_->setPosition(0, top);
    setMeasuredSize({width(), std::round(top + panelHeight)});
}

} // namespace brivio
