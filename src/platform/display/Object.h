#pragma once

#include "platform/display/Animator.h"
#include "platform/display/Events.h"
#include "platform/display/Types.h"

#include <QTransform>

namespace display {

class Container;
class Painter;

/// Something on the display. Its parent shares it; removing it does not dispose it.
class Object : public runtime::EventDispatcher, public std::enable_shared_from_this<Object> {
public:
    Object();
    ~Object() override;

    [[nodiscard]] static int liveCount();

    /// Takes the object off the display and ends its callbacks and its children's. It is safe in any handler: the
    /// memory stays until the end of the frame at least.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return disposed_; }

    [[nodiscard]] Container* parent() const { return parent_; }
    [[nodiscard]] bool isOnStage() const { return onStage_; }
    /// True for the ancestor itself, too.
    [[nodiscard]] bool isInside(const Object& ancestor) const;
    void removeFromParent();

    template<class T = Object>
    [[nodiscard]] Ptr<T> shared()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// The position is where the pivot lies in the parent.
    [[nodiscard]] virtual double x() const { return position_.x(); }
    [[nodiscard]] virtual double y() const { return position_.y(); }
    [[nodiscard]] QPointF position() const { return {x(), y()}; }
    virtual void setX(double x) { change(position_.rx(), x); }
    virtual void setY(double y) { change(position_.ry(), y); }
    void setPosition(double x, double y);
    void setPosition(QPointF position) { setPosition(position.x(), position.y()); }

    [[nodiscard]] virtual double pivotX() const { return pivot_.x(); }
    [[nodiscard]] virtual double pivotY() const { return pivot_.y(); }
    virtual void setPivotX(double x) { change(pivot_.rx(), x); }
    virtual void setPivotY(double y) { change(pivot_.ry(), y); }
    void setPivot(double x, double y);
    /// The position stays, so the object moves to be centred on it.
    void centerPivot();

    [[nodiscard]] double scaleX() const { return scaleX_; }
    [[nodiscard]] double scaleY() const { return scaleY_; }
    void setScaleX(double scale) { change(scaleX_, scale); }
    void setScaleY(double scale) { change(scaleY_, scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);

    /// Radians, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double radians) { change(rotation_, radians); }

    /// Unless a class says otherwise these are the size of bounds(), and setting them scales the object.
    [[nodiscard]] virtual double width() const { return bounds().width(); }
    [[nodiscard]] virtual double height() const { return bounds().height(); }
    [[nodiscard]] QSizeF size() const { return {width(), height()}; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);
    void setSize(QSizeF size) { setSize(size.width(), size.height()); }

    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, std::clamp(alpha, 0.0, 1.0)); }
    [[nodiscard]] bool isVisible() const { return visible_; }
    void setVisible(bool visible) { change(visible_, visible); }
    /// For containers that hide what they have no room for, without touching `visible`.
    void setCulled(bool culled) { change(culled_, culled); }
    [[nodiscard]] bool isShown() const { return visible_ && !culled_; }
    /// Covers the children too.
    [[nodiscard]] bool isTouchable() const { return touchable_; }
    void setTouchable(bool touchable) { touchable_ = touchable; }

    /// Only what lies under the mask's opaque pixels shows. The mask is no child; it is placed in this object's
    /// coordinates.
    [[nodiscard]] const Ptr<Object>& mask() const { return mask_; }
    void setMask(Ptr<Object> mask) { change(mask_, std::move(mask)); }

    /// From this object's coordinates to its parent's.
    [[nodiscard]] QTransform transform() const;
    [[nodiscard]] QTransform transformTo(const Object& space) const;
    [[nodiscard]] QPointF localToGlobal(QPointF point) const;
    [[nodiscard]] QPointF globalToLocal(QPointF point) const;

    [[nodiscard]] virtual QRectF localBounds() const = 0;
    /// In the parent's coordinates.
    [[nodiscard]] QRectF bounds() const { return transform().mapRect(localBounds()); }
    [[nodiscard]] QRectF boundsIn(const Object& space) const { return transformTo(space).mapRect(localBounds()); }
    [[nodiscard]] QRectF globalBounds() const { return globalTransform().mapRect(localBounds()); }

    /// The innermost object that takes a touch at a point of this object's coordinates.
    [[nodiscard]] Object* hitTest(QPointF point);

    /// Brings the layout of this object and of all inside it up to date now, instead of before the next frame.
    virtual void validate() { needsValidation_ = false; }
    virtual void paint(const Painter& painter) = 0;

    /// On the global clock, for as long as this object lives. Callbacks are lambdas or its own member functions.
    Animation tween(double seconds, Tween tween);
    void stopTweens();

    template<class F>
    Animation after(double seconds, F callback)
    {
        return display::after(seconds, this, std::move(callback));
    }

    /// Only while the object is on the stage.
    template<class F>
    Animation everyFrame(F callback)
    {
        return Animator::global().everyFrame(this, [this, call = bind(std::move(callback))](double seconds) {
            if (onStage_)
                call(seconds);
        });
    }

    /// Dispatches on this object, then on each of its ancestors.
    template<class Data, class... Args>
    void bubbleEventWith(runtime::EventType<Data> type, const Args&... data)
    {
        for (const auto& object : lineage())
            object->dispatchEventWith(type, data...);
    }

    /// This object, its parent, and so on.
    [[nodiscard]] std::vector<Ptr<Object>> lineage();

protected:
    /// Overrides call the base class's. Children are disposed afterwards, by themselves.
    virtual void onDispose() { }
    /// Before the children's, and before the event.
    virtual void onAddedToStage() { }
    virtual void onRemovedFromStage() { }
    virtual void onRemovedFromParent() { }

    [[nodiscard]] virtual Object* hitTestContent(QPointF point);

    void requestRedraw();
    void requestValidation();

    /// Sets a field that affects the picture, and tells whether it changed.
    template<class T>
    bool change(T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        requestRedraw();
        return true;
    }

private:
    friend class Container;
    friend class Damage;
    friend class Stage;

    /// Lets go of what was removed or disposed during the frame.
    static void releaseRetired();
    void retire();

    virtual void setOnStage(bool onStage);
    virtual void disposeChildren() { }
    [[nodiscard]] QTransform globalTransform() const;

    Container* parent_ = nullptr;
    Ptr<Object> mask_;
    QRect painted_; // by the frame numbered paintedIn_, in its pixels, with everything inside
    unsigned paintedIn_ = 0;
    QPointF position_;
    QPointF pivot_;
    double scaleX_ = 1;
    double scaleY_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool culled_ = false;
    bool touchable_ = true;
    bool onStage_ = false;
    bool disposed_ = false;
    bool needsValidation_ = false;
    bool damaged_ = false; // changed since it was painted
};

} // namespace display
