/*
 * Holds what display objects share: placement, hit testing, stage events and disposal. Transforms
 * are built by walking up the parents, and requests for validation climb the same way. Disposal
 * detaches an object at once but parks a shared pointer to it in the retired list, so code still
 * running on it keeps its memory until releaseRetired.
 */
#include "platform/display/Object.h"

#include "platform/display/Stage.h"

namespace display {

namespace {

int liveObjects = 0;

std::vector<Ptr<Object>>& retired()
{
    // Allocated once and never destroyed, so the list still exists while other statics are torn
    // down at exit.
    static auto& objects = *new std::vector<Ptr<Object>>;
    return objects;
}

} // namespace

Object::Object()
{
    ++liveObjects;
}

Object::~Object()
{
    --liveObjects;
}

int Object::liveCount()
{
    return liveObjects;
}

void Object::dispose()
{
    // Handlers set off below may call dispose again; that call ends here.
    if (std::exchange(disposed_, true))
        return;
    // Must come before the removal, which may drop the last other reference while this function
    // still runs.
    retire();
    removeFromParent();
    onDispose();
    disposeChildren();
    if (mask_)
        std::exchange(mask_, nullptr)->dispose();
    endLifetime();
}

void Object::retire()
{
    if (auto self = weak_from_this().lock())
        retired().push_back(std::move(self));
}

void Object::releaseRetired()
{
    // Listeners stay until now, so that the rest of a dispatch still runs after one of them disposed the object.
    for (const auto& object : std::exchange(retired(), {})) {
        // An object that was retired without being disposed keeps its listeners, as it may be
        // shown again.
        if (object->disposed_)
            object->removeEventListeners();
    }
}

bool Object::isInside(const Object& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->isInside(ancestor));
}

void Object::removeFromParent()
{
    if (parent_)
        parent_->release(*this);
}

std::vector<Ptr<Object>> Object::lineage()
{
    std::vector<Ptr<Object>> objects;
    // Innermost first. The shared pointers keep the whole chain alive while a caller dispatches
    // along it, even if a listener takes it apart.
    for (Object* object = this; object; object = object->parent_) {
        if (auto shared = object->weak_from_this().lock())
            objects.push_back(std::move(shared));
    }
    return objects;
}

void Object::setOnStage(bool onStage)
{
    onStage_ = onStage;
    if (onStage)
        onAddedToStage();
    else
        onRemovedFromStage();
    // The hook above may have moved the object on or off the stage again; the event for the
    // outdated state is then left out.
    if (onStage_ == onStage)
        dispatchEventWith(onStage ? ADDED_TO_STAGE : REMOVED_FROM_STAGE);
}

void Object::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void Object::setPivot(double x, double y)
{
    setPivotX(x);
    setPivotY(y);
}

void Object::centerPivot()
{
    // The centre is taken from the bounds, so a pending layout has to be done first.
    validate();
    const QPointF center = localBounds().center();
    setPivot(center.x(), center.y());
}

void Object::setScale(double scaleX, double scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Object::setWidth(double width)
{
    // Without a natural width no scale could give the one asked for, so the call does nothing. A
    // natural width of 50 set to 100 gives a scale of 2, whatever the scale was before.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(width / natural);
}

void Object::setHeight(double height)
{
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(height / natural);
}

void Object::setSize(double width, double height)
{
    setWidth(width);
    setHeight(height);
}

QTransform Object::transform() const
{
    const double cos = rotation_ == 0 ? 1 : std::cos(rotation_);
    const double sin = rotation_ == 0 ? 0 : std::sin(rotation_);
    const QPointF right(cos * scaleX_, sin * scaleX_);
    const QPointF down(-sin * scaleY_, cos * scaleY_);
    // Places the origin so that the pivot lands on position_: unrotated, position (100, 50), pivot
    // (10, 0) and scaleX 2 give (80, 50).
    const QPointF origin = position_ - right * pivot_.x() - down * pivot_.y();
    return {right.x(), right.y(), down.x(), down.y(), origin.x(), origin.y()};
}

QTransform Object::globalTransform() const
{
    // QTransform applies the left factor first, so the object's own transform precedes its
    // parent's.
    return parent_ ? transform() * parent_->globalTransform() : transform();
}

QTransform Object::transformTo(const Object& space) const
{
    if (this == &space)
        return {};
    // Going up the tree needs no inverse, so it works at scale 0 too.
    if (isInside(space))
        return transform() * parent_->transformTo(space);
    return globalTransform() * space.globalTransform().inverted();
}

QPointF Object::localToGlobal(QPointF point) const
{
    return globalTransform().map(point);
}

QPointF Object::globalToLocal(QPointF point) const
{
    // At scale 0 there is no inverse; Qt then gives the identity and the point comes back
    // unchanged.
    return globalTransform().inverted().map(point);
}

Object* Object::hitTest(QPointF point)
{
    // Content is not even asked when the object is hidden, culled or untouchable, which shuts out
    // everything inside it too.
    return isShown() && touchable_ ? hitTestContent(point) : nullptr;
}

Object* Object::hitTestContent(QPointF point)
{
    return localBounds().contains(point) ? this : nullptr;
}

Animation Object::tween(double seconds, Tween tween)
{
    return Animator::global().tween(*this, seconds, std::move(tween));
}

void Object::stopTweens()
{
    Animator::global().stopTweensOf(*this);
}

void Object::requestRedraw()
{
    if (onStage_)
        stage().markChanged(*this);
}

void Object::requestValidation()
{
    // Marks the ancestors as well, so that a flag higher up tells of work waiting further down.
    for (Object* object = this; object; object = object->parent_)
        object->needsValidation_ = true;
}

} // namespace display
