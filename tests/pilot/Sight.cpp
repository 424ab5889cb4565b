/*
 * Finds what a player could see by walking the display tree, and judges whether a touch would
 * reach it. The walk narrows a clip on its way down and records controls before their children, so
 * the result is in drawing order. Touches are judged afresh against the stage's hit test, not
 * stored.
 */
#include "pilot/Sight.h"

#include "platform/display/Stage.h"
#include "platform/ui/Button.h"
#include "platform/ui/Navigator.h"
#include "platform/ui/TextInput.h"

namespace pilot {

namespace {

// The clip is passed by value, so narrowing it here does not affect siblings of this container.
void collect(const display::Container& container, QRectF clip, std::vector<Seen>& seen)
{
    if (container.clipRect())
        clip &= container.transformTo(display::stage()).mapRect(*container.clipRect());
    for (const auto& part : container.parts()) {
        const auto inner = std::dynamic_pointer_cast<display::Container>(part);
        // Skips the whole subtree, so children of a hidden or fully transparent container are left
        // out whatever their own state.
        if (!inner || !inner->isShown() || inner->alpha() <= 0 || clip.isEmpty())
            continue;
        const auto control = std::dynamic_pointer_cast<ui::Control>(inner);
        if (const QRectF box = control ? control->globalBounds() & clip : QRectF(); !box.isEmpty())
            seen.push_back({control, box});
        // Also done for containers that are no controls, or whose own box is empty: their children
        // may still show.
        collect(*inner, clip, seen);
    }
}

// A label that is part of a button or an input stands for it.
const ui::Control& touchOwner(const ui::Control& control)
{
    if (!dynamic_cast<const ui::Label*>(&control))
        return control;
    for (const display::Container* above = control.parent(); above; above = above->parent()) {
        if (dynamic_cast<const ui::Button*>(above) || dynamic_cast<const ui::TextInput*>(above))
            return static_cast<const ui::Control&>(*above);
    }
    return control;
}

} // namespace

QString Seen::text() const
{
    const auto* label = dynamic_cast<const ui::Label*>(control.get());
    return label ? label->plainText() : QString();
}

bool Seen::canBeTouched() const
{
    const ui::Control& owner = touchOwner(*control);
    // Anything drawn over the middle takes the hit and makes this false, even if the edges of the
    // box are free.
    const display::Object* hit = display::stage().hitTest(box.center());
    return hit && hit->isInside(owner) && owner.isEnabled();
}

std::vector<Seen> visibleControls()
{
    std::vector<Seen> seen;
    collect(display::stage(), display::stage().localBounds(), seen);
    // The overlay comes last because it lies on top of the stage.
    collect(display::stage().overlay(), display::stage().localBounds(), seen);
    return seen;
}

QString activeScreenID()
{
    for (const auto& child : display::stage().children()) {
        if (const auto* navigator = dynamic_cast<const ui::Navigator*>(child.get()))
            return navigator->activeScreenID();
    }
    return {};
}

} // namespace pilot
