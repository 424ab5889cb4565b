#pragma once

#include "platform/display/Object.h"

namespace display {

/// Holds children, drawn first to last. Its size is that of their bounds, whether they are visible or not.
class Container : public Object {
public:
    using Children = std::vector<Ptr<Object>>;

    ~Container() override;

    /// Makes a child and puts it on top: `auto title = add<ui::Label>("Hello");`
    template<class T, class... Args>
    Ptr<T> add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// The child leaves the parent that it had; one of this container's own just changes place.
    template<class T>
    Ptr<T> addChild(Ptr<T> child)
    {
        return addChildAt(std::move(child), numChildren());
    }

    template<class T>
    Ptr<T> addChildAt(Ptr<T> child, int index)
    {
        host_->insert(child, index);
        return child;
    }

    void addChildren(const Children& children);
    /// Does nothing for an object that is not a child.
    void removeChild(const Ptr<Object>& child);
    void removeChildren();
    void disposeAllChildren();

    [[nodiscard]] const Children& children() const { return host_->children_; }
    [[nodiscard]] int numChildren() const { return static_cast<int>(children().size()); }
    void sortChildren(const std::function<bool(const Object&, const Object&)>& drawnBefore);
    /// The children as they are drawn: for a composite control, its parts.
    [[nodiscard]] const Children& parts() const { return children_; }

    /// Limits drawing and touches, in this container's coordinates.
    [[nodiscard]] const std::optional<QRectF>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<QRectF> clip) { change(clipRect_, clip); }

    [[nodiscard]] QRectF localBounds() const override;
    void validate() override;
    void paint(const Painter& painter) override;

    /// A child came, went, moved in the order, or changed in a way that matters to layouts.
    virtual void childLayoutChanged() { }

protected:
    /// From now on the public operations on children act on `host`, which is one of this container's parts.
    void setChildHost(Container& host) { host_ = &host; }

    template<class T>
    Ptr<T> addPart(Ptr<T> part, int index = std::numeric_limits<int>::max())
    {
        insert(part, index);
        return part;
    }

    /// The backdrop lies under the children and outside the clip, and is not one of them.
    [[nodiscard]] const Ptr<Object>& backdrop() const { return backdrop_; }
    void setBackdrop(Ptr<Object> backdrop);

    [[nodiscard]] Object* hitTestContent(QPointF point) override;

private:
    friend class Object;

    void insert(const Ptr<Object>& child, int index);
    void adopt(Object& child);
    void release(Object& child);
    [[nodiscard]] Children everythingHeld() const;

    void setOnStage(bool onStage) override;
    void disposeChildren() override;

    Children children_;
    Ptr<Object> backdrop_;
    Container* host_ = this;
    std::optional<QRectF> clipRect_;
};

} // namespace display
