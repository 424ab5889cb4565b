/*
 * Opens and closes a content area by tweening the height of a container under a header button.
 * Each tween reports its start and end to a begin and a finish method, which dispatch the events
 * and keep the button and the container's presence in step. Every new tween first purges the
 * clock, so the last request wins.
 */
#include "game/controls/TogglePanel.h"

#include "game/controls/factory/ControlFactory.h"

namespace brivio {

TogglePanel::TogglePanel(Ptr<ui::ToggleButton> headerBtn, ui::ControlPtr panelContent, double expandOrCollapseDuration)
    : ScrollContainer(ui::VerticalLayout())
    , headerBtn_(addChild(std::move(headerBtn)))
    , container_(addChild(ControlFactory::getScrollContainer(ui::ScrollPolicy::Off, ui::ScrollPolicy::Off)))
    , expandOrCollapseDuration_(expandOrCollapseDuration)
{
    setClipContent(false);
    container_->setLayout(ui::AnchorLayout());
    container_->setHeight(0);
    setPanelContent(std::move(panelContent));
    // The choice depends on the state last asked for, not on the height reached, so a press during
    // the animation turns it round.
    headerBtn_->onTriggered(this, [this] { isExpanded_ ? collapse() : expand(); });
}

void TogglePanel::initialize()
{
    // The height is 0 already; this runs for its end, where the container is taken out by
    // setPresent.
    collapse();
}

void TogglePanel::setPanelContent(ui::ControlPtr content)
{
    if (content == panelContent_)
        return;
    container_->removeChildren();
    panelContent_ = container_->addChild(std::move(content));
    // Content without anchors of its own is pinned to the top and both sides, with its height left
    // free for contentHeight to measure.
    if (!panelContent_->anchors())
        panelContent_->setAnchors({.top = 0, .right = 0, .left = 0});
}

double TogglePanel::contentHeight() const
{
    panelContent_->validate();
    return panelContent_->height();
}

void TogglePanel::expand(std::optional<double> duration)
{
    // Also drops a collapse still running, whose end would otherwise take the container out while
    // the panel opens.
    clock_.purge();
    isExpanded_ = true;
    clock_.tween(container_, duration.value_or(expandOrCollapseDuration_),
                 {.height = contentHeight(),
                  .ease = display::Ease::Out,
                  .onStart = bind(&TogglePanel::beginExpanding),
                  .onComplete = bind(&TogglePanel::finishExpanding)});
}

void TogglePanel::beginExpanding()
{
    dispatchEventWith(EXPAND_BEGIN);
    headerBtn_->setSelected(true);
    isExpanding_ = true;
    container_->setPresent(true);
}

void TogglePanel::finishExpanding()
{
    isExpanding_ = false;
    // Measured again, since the content may have changed height while the tween ran towards the
    // old value.
    container_->setHeight(contentHeight());
    dispatchEventWith(EXPAND_COMPLETE);
}

void TogglePanel::collapse(std::optional<double> duration)
{
    clock_.purge();
    isExpanded_ = false;
    isExpanding_ = false;
    clock_.tween(container_, duration.value_or(expandOrCollapseDuration_),
                 {.height = 0,
                  .ease = display::Ease::Out,
                  .onStart = bind(&TogglePanel::beginCollapsing),
                  .onComplete = bind(&TogglePanel::finishCollapsing)});
}

void TogglePanel::beginCollapsing()
{
    dispatchEventWith(COLLAPSE_BEGIN);
    headerBtn_->setSelected(false);
}

void TogglePanel::finishCollapsing()
{
    dispatchEventWith(COLLAPSE_COMPLETE);
    // Only at the end, so that the content stays visible while it closes.
    container_->setPresent(false);
}

void TogglePanel::resizeToContent()
{
    // An opening panel needs no help, as finishExpanding measures again. The delayed call sits on
    // the same clock as the tweens, so a collapse started meanwhile cancels it.
    if (isExpanded_ && !isExpanding_)
        clock_.after(0.05, [this] { container_->setHeight(contentHeight()); });
}

} // namespace brivio
