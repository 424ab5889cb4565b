/*
 * Shows a won medal bursting open with a flare, stars, drops and a caption. The constructor puts
 * the pieces in place, and play() measures the caption and then starts all the tweens together.
 * The drops finish after 0.2 s and the rest after 0.4 s, when the callback comes.
 */
#include "game/controls/results/MedalResultsMC.h"

#include "game/art/Art.h"
#include "game/assets/NativeArt.h"
#include "game/assets/SoundManager.h"
#include "game/controls/factory/ControlFactory.h"
#include "game/controls/results/ResultsDecorations.h"
#include "game/localization/getLS.h"

namespace brivio {

namespace {

using display::Ease;

constexpr double DURATION = 0.4;
constexpr double DROPS_DURATION = 0.2;
constexpr double DROPS_OFFSET_X = 42;
/// From the centre up to the top of the line.
constexpr double LABEL_RISE = 345;

Ptr<display::Image> medalPicture(int medalIndex)
{
    // The index is clamped to the three medals, so -1 gives the first and 5 the last.
    const auto drawing = art::symbols().create(MedalResultsMC::MEDAL_CLASSES.at(std::clamp(medalIndex, 0, 2)));
    drawing->filters = {vec::Filter::dropShadow(5, 135, 0x000000, 0.2, 6, 1, 2)};
    return make<display::Image>(getTextureFromNativeArt(*drawing, App::scale));
}

QString medalText(int medals)
{
    // A count of 1 or less takes the singular text, which is given no number.
    return medals > 1 ? getLS("MEDAL_RESULTS_PLURAL", medals) : getLS("MEDAL_RESULTS_SINGLE");
}

} // namespace

MedalResultsMC::MedalResultsMC(double width, double height, int medalIndex, int medals)
    : ResultsMC(width, height, "ResultsWonBG")
    , flare_(addFlare(90, 0.7))
    , drops_(addCentered(make<ResultsWonDrops>(), fromCenter(DROPS_OFFSET_X, 0), 0))
    , stars_(addCentered(make<ResultsWonStars>(), center(), 0))
    , medal_(addCentered(medalPicture(medalIndex), center(), 0))
    , label_(addChild(ControlFactory::getLabel(medalText(medals), LabelsTheme::RESULTS_MEDAL_WON)))
{
    label_->setPosition(center());
    label_->setScale(0);
}

void MedalResultsMC::play(std::function<void()> onComplete)
{
    // The caption has stood at scale 0 since the constructor, so it is brought to full size for
    // measuring and put back before its tween.
    label_->setScale(1);
    label_->validate();
    const double labelWidth = label_->width();
    label_->setScale(0);
    SoundManager::play(ResultsMedalWonSnd);

    flare_->tween(DURATION, {.scale = 16, .ease = Ease::OutBack});
    for (const auto& piece : {ui::ObjectPtr(medal_), ui::ObjectPtr(stars_)})
        piece->tween(DURATION, {.scale = 1, .ease = Ease::OutBack});
    // Starting at the centre, the caption moves left by half its full width as it grows: one 200
    // wide ends 100 left of the centre and so is centred.
    label_->tween(
        DURATION,
        {.x = center().x() - labelWidth / 2, .y = center().y() - dp(LABEL_RISE), .scale = 1, .ease = Ease::OutBack});
    drops_->tween(DROPS_DURATION, {.scale = 1, .ease = Ease::Out});
    if (onComplete)
        after(DURATION, std::move(onComplete));
}

} // namespace brivio
