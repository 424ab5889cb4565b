/*
 * Draws what the tutorial points with: overlays that dim the stage around a window, and arrows
 * that stand beside a target. highlightGroup cuts the stage into bands and calls highlight for
 * each, while addPointer adds an arrow and leaves its place to placePointer. Overlays and arrows
 * each have a list and a parallel list of trackers, where the same index means the same item; the
 * remove methods walk both lists and empty them. Trackers hold weak references, so they keep no
 * removed item alive.
 */
#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/controls/tutorial/HighlightDescriptor.h"
#include "game/controls/tutorial/HighlightOverlay.h"
#include "game/screens/tutorial/Tutorial.h"
#include "game/theme/TweenPopUpManager.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brivio {

namespace {

/// Trackers run on the global clock, until the highlights or the pointers are removed.
display::Animator& trackers()
{
    // Declared before the clock that points to it, and so destroyed after it.
    static runtime::Owner owner;
    static display::Animator clock(&owner);
    return clock;
}

void showWindow(HighlightOverlay& overlay, const HighlightDescriptor& descriptor)
{
    overlay.setHighlightBounds(descriptor.getHighlightBounds());
}

// A control's size can be out of date until it is validated; other display objects are left as
// they are.
void validateControl(display::Object& object)
{
    if (auto* control = dynamic_cast<ui::Control*>(&object))
        control->validate();
}

/// The pivot lies beyond the tip, in the arrow's own units, which its scale shrinks too: the tip stays as far from
/// what it points at whatever the scale.
void drawAt(display::Image& arrow, double scale)
{
    const QRectF art = arrow.localBounds();
    // At scale 0.5, with a scaled distance of 20, the pivot lies 40 units above the art, drawn as
    // 20. The scale must not be 0.
    arrow.setPivot(art.center().x(), art.top() - dp(Tutorial::ARROW_DISTANCE) / scale);
    arrow.setScale(scale);
}

} // namespace

Ptr<display::Quad> Tutorial::overlayFactory()
{
    return make<display::Quad>(100, 100, 0x000000, OVERLAY_ALPHA);
}

void Tutorial::duplicatePosition(display::Object& source, display::Object& target, const display::Object& container)
{
    validateControl(source);
    validateControl(target);
    const QRectF bounds = source.boundsIn(container);
    // The source's pivot point goes through global coordinates into the container's, which also
    // works when the two have different parents.
    target.setPosition(container.globalToLocal(source.localToGlobal({source.pivotX(), source.pivotY()})));
    target.setSize(bounds.width(), bounds.height());
}

Ptr<HighlightOverlay> Tutorial::highlight(HighlightDescriptor& descriptor)
{
    auto overlay = make<HighlightOverlay>();
    overlay->setTopLeftRadius(dp(descriptor.topLeftRadius));
    overlay->setTopRightRadius(dp(descriptor.topRightRadius));
    overlay->setBottomRightRadius(dp(descriptor.bottomRightRadius));
    overlay->setBottomLeftRadius(dp(descriptor.bottomLeftRadius));
    showWindow(*overlay, descriptor);

    display::Animation tracker;
    if (descriptor.trackDelay > 0) {
        // The tracker copies the descriptor, since callers pass local ones that may be gone by the
        // next tick. Its bounds are asked for again each time, so the window follows a target that
        // moves.
        tracker = trackers().every(descriptor.trackDelay, display::Animator::ENDLESS,
                                   [weak = std::weak_ptr(overlay), descriptor] {
                                       if (const auto shown = weak.lock())
                                           showWindow(*shown, descriptor);
                                   });
    }
    highlights.push_back(overlay);
    // Without tracking an empty animation goes in, which keeps the two lists in step.
    highlightTrackers.push_back(tracker);

    TweenPopUpManager::setNextPopUpProperties(TweenPopUpManager::INSTANT);
    ui::PopUps::add(overlay, {.modal = false, .centered = false});
    // highlightGroup sets this band; without one the overlay is not placed or sized here.
    if (const auto& band = descriptor.bounds()) {
        overlay->setPosition(band->topLeft());
        overlay->setSize(band->width(), band->height());
    }
    return overlay;
}

std::vector<Ptr<HighlightOverlay>> Tutorial::highlightGroup(std::vector<HighlightDescriptor>& descriptors)
{
    std::ranges::stable_sort(descriptors, {}, [](const HighlightDescriptor& descriptor) {
        return descriptor.getGlobalHighlightBounds().top();
    });
    std::vector<Ptr<HighlightOverlay>> overlays;
    const double stageWidth = display::stage().width();
    double top = 0;
    for (std::size_t index = 0; index < descriptors.size(); ++index) {
        HighlightDescriptor& descriptor = descriptors[index];
        const bool isLast = index + 1 == descriptors.size();
        // A band ends on the first whole pixel past its window, and the last takes what remains.
        // On a stage 1000 high, windows that end at 300.4 and 700 give bands from 0 to 301 and
        // from 301 to 1000.
        const double height = isLast ? display::stage().height() - top
                                     : std::trunc(descriptor.getGlobalHighlightBounds().bottom()) + 1 - top;
        descriptor.setBounds(QRectF(0, top, stageWidth, height));
        overlays.push_back(highlight(descriptor));
        top += height;
    }
    return overlays;
}

void Tutorial::removeHighlights()
{
    for (std::size_t index = 0; index < highlights.size(); ++index) {
        highlightTrackers[index].stop();
        // An overlay that has already left the pop-up layer still has to be disposed.
        if (ui::PopUps::isPopUp(highlights[index]))
            ui::PopUps::remove(highlights[index], true);
        else
            highlights[index]->dispose();
    }
    highlights.clear();
    highlightTrackers.clear();
}

Ptr<display::Image> Tutorial::addPointer(const Ptr<display::Object>& target, double angle,
                                         display::Container& container, double trackDelay)
{
    auto arrow = ResultsAssets::getFixed("FriendJostledUpArrow");
    drawAt(*arrow, 1);
    // It turns about the pivot that drawAt put beyond the tip, so the tip keeps its distance at
    // every angle.
    arrow->setRotation(angle);
    // Must come before placePointer, which works in the parent's coordinates and does nothing
    // without a parent.
    container.addChild(arrow);
    placePointer(*arrow, *target, angle);

    display::Animation tracker;
    if (trackDelay > 0) {
        tracker = trackers().every(trackDelay, display::Animator::ENDLESS,
                                   [arrow = std::weak_ptr(arrow), target = std::weak_ptr(target), angle] {
                                       const auto shown = arrow.lock();
                                       const auto followed = target.lock();
                                       if (shown && followed)
                                           placePointer(*shown, *followed, angle);
                                   });
    }
    pointers.push_back(arrow);
    pointerTrackers.push_back(tracker);
    return arrow;
}

void Tutorial::shrinkPointer(display::Image& arrow, double scale)
{
    drawAt(arrow, scale);
}

/// On the ellipse inscribed in the target's box, on the side that the arrow comes from.
void Tutorial::placePointer(display::Image& arrow, display::Object& target, double angle)
{
    if (!arrow.parent())
        return;
    const QSizeF size = target.size();
    const QPointF centre = arrow.parent()->globalToLocal(target.localToGlobal({size.width() / 2, size.height() / 2}));
    // With y growing downwards, 150 degrees gives about (-0.5, -0.87): a target 200 by 80 gets its
    // arrow 50 to the left of its centre and about 35 above it.
    const QPointF direction(-std::sin(angle), std::cos(angle));
    arrow.setPosition(centre.x() + direction.x() * size.width() / 2, centre.y() + direction.y() * size.height() / 2);
}

void Tutorial::removePointers()
{
    for (std::size_t index = 0; index < pointers.size(); ++index) {
        pointerTrackers[index].stop();
        // Arrows are children of ordinary containers, so the pop-up layer has no part in their
        // removal.
        pointers[index]->dispose();
    }
    pointers.clear();
    pointerTrackers.clear();
}

} // namespace brivio
