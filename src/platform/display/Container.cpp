/*
 * Keeps a container's children, their parent pointers and their stage state in step. Objects enter
 * through insert or setBackdrop, which both end in adopt, and leave through release. Public
 * operations work on the children of host_, while drawing, bounds and hit tests use this
 * container's own. Since hooks and disposal can change the tree, several loops run over a copy and
 * check that a child still belongs here.
 */
#include "platform/display/Container.h"

#include "platform/display/Painter.h"
#include "platform/runtime/Guard.h"

#include <ranges>

namespace display {

namespace {

Object* hitTestChild(Object& child, QPointF point)
{
    bool invertible = false;
    const QTransform toChild = child.transform().inverted(&invertible);
    // A child scaled to nothing has no inverse transform and cannot be hit.
    return invertible ? child.hitTest(toChild.map(point)) : nullptr;
}

} // namespace

Container::~Container()
{
    // Children may live on through other references, and must not point to a parent that is gone.
    for (const auto& child : everythingHeld())
        child->parent_ = nullptr;
}

void Container::insert(const Ptr<Object>& child, int index)
{
    if (!child || isInside(*child))
        throw runtime::Error("A child must exist, and must not hold its parent.");
    // The argument may be the old parent's own reference, which removing the child from it would destroy.
    const Ptr<Object> held = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (held->isDisposed())
        return;
    if (isDisposed())
        return held->dispose();

    // The backdrop also has this parent but is not in the list, so nothing is erased and it is
    // moved as if it came from elsewhere.
    const bool moves = held->parent_ == this && std::erase(children_, held) > 0;
    if (!moves)
        held->removeFromParent();
    // The index counts places after the child was taken out. With A, B, C, moving A to 2, or to 3
    // as addChild asks, gives B, C, A.
    children_.insert(children_.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(children_)), held);
    requestRedraw();
    if (!moves)
        adopt(*held);
    childLayoutChanged();
}

void Container::adopt(Object& child)
{
    child.parent_ = this;
    // A child may have asked for validation before it had a parent to pass that on to.
    if (child.needsValidation_)
        requestValidation();
    if (isOnStage())
        child.setOnStage(true);
}

void Container::release(Object& child)
{
    child.retire();
    // Remembered for the end: losing the backdrop does not concern layouts.
    const bool wasChild = std::erase_if(children_, [&child](const auto& held) { return held.get() == &child; }) > 0;
    if (backdrop_.get() == &child)
        backdrop_.reset();
    child.parent_ = nullptr;
    child.culled_ = false;
    child.onRemovedFromParent();
    requestRedraw();
    if (child.isOnStage())
        child.setOnStage(false);
    if (wasChild)
        childLayoutChanged();
}

void Container::setBackdrop(Ptr<Object> backdrop)
{
    if (backdrop == backdrop_)
        return;
    if (backdrop_)
        release(*backdrop_);
    if (!backdrop)
        return;
    // If it was one of this container's own children, it leaves the list here and so is not held
    // twice.
    backdrop->removeFromParent();
    change(backdrop_, std::move(backdrop));
    adopt(*backdrop_);
}

void Container::addChildren(const Children& children)
{
    // The argument may be another container's own list, which shrinks as its children move over.
    for (const auto& child : Children(children))
        addChild(child);
}

void Container::removeChild(const Ptr<Object>& child)
{
    if (child && child->parent_ == host_)
        child->removeFromParent();
}

void Container::removeChildren()
{
    for (const auto& child : Children(children()))
        removeChild(child);
}

void Container::disposeAllChildren()
{
    for (const auto& child : Children(children()))
        child->dispose();
}

void Container::sortChildren(const std::function<bool(const Object&, const Object&)>& drawnBefore)
{
    const auto before = [&drawnBefore](const auto& a, const auto& b) { return drawnBefore(*a, *b); };
    // A list already in order causes no redraw and no new layout. The stable sort below keeps
    // equal children in their present order.
    if (std::ranges::is_sorted(children(), before))
        return;
    std::ranges::stable_sort(host_->children_, before);
    requestRedraw();
    host_->childLayoutChanged();
}

Container::Children Container::everythingHeld() const
{
    Children held = children_;
    if (backdrop_)
        held.push_back(backdrop_);
    return held;
}

void Container::setOnStage(bool onStage)
{
    Object::setOnStage(onStage);
    for (const auto& child : everythingHeld()) {
        // Earlier children may have moved this one or changed the container's own state, so both
        // are read afresh.
        if (child->parent_ == this && child->isOnStage() != isOnStage())
            child->setOnStage(isOnStage());
    }
}

void Container::disposeChildren()
{
    // The host is one of the parts about to be disposed, so host_ must not go on pointing to it.
    host_ = this;
    for (const auto& child : everythingHeld())
        child->dispose();
}

QRectF Container::localBounds() const
{
    QRectF all;
    for (const auto& child : children_) {
        // An empty box, such as one of no width at the origin, would still stretch the union.
        if (const QRectF box = child->bounds(); !box.isEmpty())
            all |= box;
    }
    return clipRect_ ? all & *clipRect_ : all;
}

void Container::validate()
{
    if (!needsValidation_)
        return;
    for (const auto& child : everythingHeld()) {
        if (child->needsValidation_ && child->parent_ == this)
            runtime::guarded([&child] { child->validate(); });
    }
    // Stays set if a child asked again while the others were being validated.
    needsValidation_ = std::ranges::any_of(children_, [](const auto& child) { return child->needsValidation_; });
}

void Container::paint(const Painter& painter)
{
    if (backdrop_)
        painter.paint(*backdrop_);
    const Painter inside = clipRect_ ? painter.clipped(*clipRect_) : painter;
    for (const auto& child : children_)
        inside.paint(*child);
}

Object* Container::hitTestContent(QPointF point)
{
    if (clipRect_ && !clipRect_->contains(point))
        return nullptr;
    // The last child is drawn on top, so it is asked first. A hit on the backdrop counts as a hit
    // on the container itself.
    for (const Ptr<Object>& child : children_ | std::views::reverse) {
        if (Object* hit = hitTestChild(*child, point))
            return hit;
    }
    return backdrop_ && hitTestChild(*backdrop_, point) ? this : nullptr;
}

} // namespace display
