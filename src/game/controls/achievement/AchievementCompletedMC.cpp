/*
 * Plays the reveal of a won achievement. The constructor gathers all the parts at the centre at
 * scale 0, so nothing shows until play is called. Play then measures the texts, sizes the plate
 * from them and sends every part to its place in tweens of equal length. The order matters, since
 * the targets of the texts and the plate depend on the measured sizes.
 */
#include "game/controls/achievement/AchievementCompletedMC.h"

#include "game/assets/Assets.h"
#include "game/assets/NativeArt.h"
#include "game/assets/SoundManager.h"
#include "game/controls/achievement/AchievementBigIcon.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/model/Achievement.h"

namespace brivio {

namespace {

using display::Ease;

// Relative to the centre, whereas the next two are heights from the top of the clip.
constexpr double STARS_OFFSET_X = -20;
constexpr double TOP_STARS_Y = 40;
constexpr double TITLE_TOP = 50;
/// Below the icon's centre.
constexpr double DESCRIPTION_TOP = 285;
/// How far the plate reaches beyond the description on each side.
constexpr double PLATE_MARGIN_X = 24;
constexpr double PLATE_MARGIN_Y = 10;

Ptr<display::Image> iconPicture(const Achievement& achievement)
{
    // The drawing is needed only while it is rendered to a texture at the current scale; the image
    // that is returned shows that texture.
    AchievementBigIcon icon(achievement);
    return make<display::Image>(getTextureFromNativeArt(icon, App::scale));
}

Ptr<display::Image> flare()
{
    auto picture = AppAssets::getFixed("FlareSmall");
    picture->setAlpha(0.7);
    return picture;
}

/// Its natural size, which it is not given while it is at scale 0.
QSizeF measured(ui::Label& label)
{
    // The label is laid out at full scale, and then hidden again for the tween to grow it.
    label.setScale(1);
    label.validate();
    label.setScale(0);
    return {label.width(), label.height()};
}

} // namespace

AchievementCompletedMC::AchievementCompletedMC(double width, double height, const Achievement& achievement)
    : ResultsMC(width, height, "ResultsWonBG")
    , centre_(width / 2, height / 2 + dp(OFFSET_Y))
    , flare_(addCentered(flare(), centre_, 0))
    , stars_(addCentered(make<AchievementWonStars>(), centre_, 0))
    , icon_(addCentered(iconPicture(achievement), centre_, 0))
    , topStars_(addCentered(make<AchievementWonTopStars>(), centre_, 0))
    , title_(addChild(ControlFactory::getLabel(achievement.name, LabelsTheme::ACHIEVEMENT_WON_TITLE)))
    , descriptionPlate_(addChild(LookAssets::getScale9("AchievementWonDescriptionBG")))
    , description_(addChild(ControlFactory::getLabel(achievement.description, LabelsTheme::ACHIEVEMENT_WON_DESC)))
{
    // These layers are not centred on their own middle as the others are, so they grow out of the
    // centre from their top-left corner.
    for (const ui::ObjectPtr& layer : std::initializer_list<ui::ObjectPtr>{title_, descriptionPlate_, description_}) {
        layer->setPosition(centre_);
        layer->setScale(0);
    }
}

void AchievementCompletedMC::play(std::function<void()> onComplete)
{
    const double titleWidth = measured(*title_).width();
    const QSizeF description = measured(*description_);
    const QSizeF margin(dp(PLATE_MARGIN_X), dp(PLATE_MARGIN_Y));
    // The margin counts on both sides: at a scale of 1, a description of 300 by 40 gets a plate of
    // 348 by 60.
    descriptionPlate_->setSize(description.width() + 2 * margin.width(), description.height() + 2 * margin.height());
    SoundManager::play(AchievementWonSnd);

    // The flare grows far beyond its own size to spread behind everything else, having been added
    // first.
    flare_->tween(DURATION, {.scale = 16, .ease = Ease::Out});
    stars_->tween(DURATION, {.x = centre_.x() + dp(STARS_OFFSET_X), .scale = 1, .ease = Ease::Out});
    icon_->tween(DURATION, {.scale = 1, .ease = Ease::OutBack});
    topStars_->tween(DURATION, {.y = dp(TOP_STARS_Y), .scale = 1, .ease = Ease::Out});
    // The position is that of the left edge, so half the width is taken off: a centre at 400 and a
    // title 100 wide give 350.
    title_->tween(DURATION, {.x = centre_.x() - titleWidth / 2, .y = dp(TITLE_TOP), .scale = 1, .ease = Ease::OutBack});
    // The plate grows from the same point with the same ease, so that it stays around the description all along.
    const QPointF descriptionTop(centre_.x() - description.width() / 2, centre_.y() + dp(DESCRIPTION_TOP));
    descriptionPlate_->tween(DURATION,
                             {.x = descriptionTop.x() - margin.width(),
                              .y = descriptionTop.y() - margin.height(),
                              .scale = 1,
                              .ease = Ease::OutBack});
    description_->tween(DURATION,
                        {.x = descriptionTop.x(), .y = descriptionTop.y(), .scale = 1, .ease = Ease::OutBack});
    // The tweens have equal lengths, so one timer of that length stands for the end of them all.
    // An empty callback starts no timer.
    if (onComplete)
        after(DURATION, std::move(onComplete));
}

} // namespace brivio
