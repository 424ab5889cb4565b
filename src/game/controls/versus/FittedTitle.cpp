/*
 * Shows a wrapping title whose font size is fitted on each draw to the width the owner has set,
 * with one line at full size as the height limit.
 */
#include "game/controls/versus/FittedTitle.h"

#include "game/controls/LabelAutoSizer.h"
#include "game/controls/factory/ControlFactory.h"

namespace brivio {

FittedTitle::FittedTitle(const ColoredText& title, Level level)
    : color_(title.color)
    , level_(level)
{
    const auto style = level == Level::Title ? LabelsTheme::VERSUS_GAME_TITLE : LabelsTheme::VERSUS_GAME_SUBTITLE;
    label_ = addChild(ControlFactory::getLabel(title.text, style, WordWrap::On));
}

void FittedTitle::draw()
{
    const bool isTitle = level_ == Level::Title;
    const double size = isTitle ? 60 : 40;
    const auto format = isTitle ? LabelsTheme::getVersusGameTitleTextRendererFactory(color_)
                                : LabelsTheme::getVersusGameSubtitleTextRendererFactory(color_);
    // The sample has a capital and a descender, so it measures a full line. The limit is rounded
    // up below, so that a fraction of a pixel does not count against the text.
    const double lineHeight = vec::TextBlock("Aq", format(size)).size().height();
    label_->setWidth(width());
    LabelAutoSizer::process(*label_, std::ceil(lineHeight), size, format);
    setMeasuredSize(0, label_->height());
}

} // namespace brivio
