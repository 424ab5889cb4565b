#include "game/controls/profile/ProfileStatDisplayer.h"

#include "game/art/Art.h"
#include "game/assets/NativeArt.h"
#include "game/controls/factory/ControlFactory.h"
#include "platform/display/Image.h"
#include "platform/vector/Container.h"

namespace brivio {

ProfileStatDisplayer::ProfileStatDisplayer(ProfileStatValue stat)
    : stat_(std::move(stat))
{
}

void ProfileStatDisplayer::initialize()
{
    ring_ = add<display::Image>(drawRing());
    value_ = addChild(ControlFactory::getLabel(LabelsTheme::getStatDisplayerValueText(stat_.valueText, stat_.unitText),
                                               LabelsTheme::PROFILE_STAT_VALUE));
    name_ = addChild(ControlFactory::getLabel(stat_.name, LabelsTheme::PROFILE_STAT_NAME));
    name_->setTextFormat(LabelsTheme::getStatNameTextRendererFactory(stat_.nameColor));
    name_->setPresent(!stat_.name.isEmpty());
}

display::TexturePtr ProfileStatDisplayer::drawRing() const
{
    const auto ring = art::symbols().create("ProfileStatDisplayerMC");
    // Each half turns into its mask: the first covers up to half the ring, the second the rest.
    const double fraction = std::clamp(stat_.fraction, 0.0, 1.0);
    for (const auto& [part, turn] : {std::pair{"firstHalfFill", std::min(fraction, 0.5)},
                                     std::pair{"secondHalfFill", std::max(fraction - 0.5, 0.0)}}) {
        vec::Node* half = ring->find(part);
        half->tint = QColor::fromRgb(stat_.color);
        half->rotation += 360 * turn;
        // Unturned, a half would still leave a sliver of itself along the edge of its mask.
        half->visible = turn > 0;
    }
    return getTextureFromNativeArt(*ring, App::scale);
}

void ProfileStatDisplayer::draw()
{
    const double side = dp(DISPLAYER_SIZE);
    name_->validate();
    value_->validate();
    const double width = std::max(side, !stat_.name.isEmpty() ? name_->width() : 0.0);
    const QRectF ringBox((width - side) / 2, 0, side, side);
    ui::place(*ring_, ringBox, Align::Center, Align::Middle);
    ui::place(*value_, ringBox, Align::Center, Align::Middle);
    double height = side;
    if (!stat_.name.isEmpty()) {
        ui::place(*name_, (width - name_->width()) / 2, side);
        height += name_->height();
    }
    setMeasuredSize(width, height);
}

} // namespace brivio
