#pragma once

#include "platform/display/Container.h"
#include "platform/ui/Layout.h"

#include <QStringList>

namespace ui {

inline constexpr runtime::EventType<> CREATION_COMPLETE{"creationComplete"}; // after the first draw
inline constexpr runtime::EventType<> RESIZE{"resize"};
inline constexpr runtime::EventType<> CHANGE{"change"};

/// The base of all controls. When it first enters the stage, or is first validated, a control runs initialize() and is
/// then styled. From then on draw() runs before the next frame whenever something has invalidated it.
class Control : public display::Container {
public:
    Control();

    /// Changing the names of a control that is already initialised styles it again.
    [[nodiscard]] const QStringList& styleNames() const { return styleNames_; }
    void setStyleNames(QStringList names);
    void setStyleName(const QString& name) { setStyleNames({name}); }
    void addStyleName(const QString& name) { setStyleNames(styleNames_ + QStringList{name}); }
    void restyle();

    /// A control's size leaves its scale out. It is what a layout assigned, or else what was set, or else what the
    /// content measured at the last draw; always within the limits, of which the minimum wins.
    [[nodiscard]] double width() const override { return size_.width(); }
    [[nodiscard]] double height() const override { return size_.height(); }
    void setWidth(double width) override { setExplicit(width_, width); }
    void setHeight(double height) override { setExplicit(height_, height); }
    void clearWidth() { setExplicit(width_, {}); }
    void clearHeight() { setExplicit(height_, {}); }
    /// Assigned or set, as opposed to measured.
    [[nodiscard]] std::optional<double> explicitWidth() const { return room().width.known(); }
    [[nodiscard]] std::optional<double> explicitHeight() const { return room().height.known(); }
    [[nodiscard]] Room room() const { return {width_.extent(), height_.extent()}; }

    [[nodiscard]] double minWidth() const { return width_.min; }
    [[nodiscard]] double maxWidth() const { return width_.max; }
    [[nodiscard]] double maxHeight() const { return height_.max; }
    void setMinWidth(double width) { setLimit(width_.min, width); }
    void setMinHeight(double height) { setLimit(height_.min, height); }
    void setMaxWidth(double width) { setLimit(width_.max, width); }
    void setMaxHeight(double height) { setLimit(height_.max, height); }

    /// Without a quick hit area a control is touched through its children and its background only.
    void setQuickHitAreaEnabled(bool enabled) { quickHitArea_ = enabled; }
    void setMinTouchWidth(double width) { minTouchSize_.setWidth(width); }
    void setMinTouchHeight(double height) { minTouchSize_.setHeight(height); }

    [[nodiscard]] bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled) { update(enabled_, enabled); }

    /// Stretched over the control, under its children.
    [[nodiscard]] const ObjectPtr& background() const { return backdrop(); }
    void setBackground(ObjectPtr skin);

    /// An invisible control keeps its place in a layout unless it is excluded too; setPresent does both.
    [[nodiscard]] bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);
    void setPresent(bool present);

    [[nodiscard]] const std::optional<Anchors>& anchors() const { return anchors_; }
    void setAnchors(Anchors anchors);
    [[nodiscard]] const PercentSize& percentSize() const { return percentSize_; }
    void setPercentSize(PercentSize size);

    /// `addAnchored(list, {.top = 0, .right = 0, .bottom = 0, .left = 0, .topAnchor = tabs})`
    template<class T>
    Ptr<T> addAnchored(Ptr<T> child, Anchors anchors)
    {
        child->setAnchors(std::move(anchors));
        return addChild(std::move(child));
    }

    void invalidate();
    /// Asks for a draw for one named reason only; see isInvalid.
    void invalidate(const QString& flag);
    void validate() override;
    [[nodiscard]] bool isInitialized() const { return initialized_; }
    [[nodiscard]] bool isCreated() const { return created_; }

    /// For layouts. An assigned length holds until the control leaves its parent or is given a size of its own.
    void assignLength(Direction axis, std::optional<double> length);
    /// Drops the assigned length so that the natural one can be read, and tells the parent when that may have changed.
    void releaseLength(Direction axis);
    /// How wide the parent can let it be. Text wraps there; other controls ignore it.
    virtual void offerWidth(double /*width*/) { }

    [[nodiscard]] QRectF localBounds() const override { return {{}, size_}; }
    void childLayoutChanged() override;

protected:
    /// Makes the children. The kit's own classes need nothing from it.
    virtual void initialize() { }
    /// Measures the content and places the children. Overrides call the base class's, after which it has its size.
    virtual void draw();
    virtual void applyStyle() { }

    /// What draw() does for a class of the kit. The children's changes that it causes do not invalidate the control.
    virtual void arrange() { }
    /// Whether a child that comes, goes or changes size invalidates the control. One that moves never does.
    [[nodiscard]] virtual bool followsChildren() const { return false; }

    /// The size of the content. width() and height() are final afterwards.
    void setMeasuredSize(double width, double height) { setMeasuredSize({width, height}); }
    void setMeasuredSize(QSizeF size);

    /// During draw(): whether this flag, or a general invalidation, asked for it.
    [[nodiscard]] bool isInvalid(const QString& flag) const;

    /// Sets a field that draw() depends on, and tells whether it changed.
    template<class T>
    bool update(T& field, std::type_identity_t<T> value)
    {
        if (field == value)
            return false;
        field = std::move(value);
        invalidate();
        return true;
    }

    /// Makes `object` the part held in `slot`. The one before is removed, not disposed.
    void replacePart(ObjectPtr& slot, ObjectPtr object);

    [[nodiscard]] QRectF touchBounds() const;
    [[nodiscard]] Object* hitTestContent(QPointF point) override;
    void onAddedToStage() override;
    void onRemovedFromParent() override;

private:
    struct Length {
        std::optional<double> assigned;
        std::optional<double> own;
        double min = 0;
        double max = UNLIMITED;

        [[nodiscard]] Extent extent() const { return {assigned ? assigned : own, min, max}; }
    };

    struct Invalidation {
        bool all = false;
        QStringList flags;

        [[nodiscard]] bool any() const { return all || !flags.isEmpty(); }
    };

    void initializeOnce();
    void drawOnce();
    void setExplicit(Length& length, std::optional<double> value);
    void setLimit(double& limit, double value);
    bool resolveSize();
    void tellParent();

    QStringList styleNames_;
    Length width_;
    Length height_;
    QSizeF measured_{0, 0};
    QSizeF size_{0, 0};
    QSizeF minTouchSize_{0, 0};
    std::optional<Anchors> anchors_;
    PercentSize percentSize_;
    Invalidation pending_{.all = true};
    Invalidation drawn_;
    int drawsThisValidation_ = 0;
    bool enabled_ = true;
    bool quickHitArea_ = false;
    bool includeInLayout_ = true;
    bool measuredByParent_ = false;
    bool initialized_ = false;
    bool styled_ = false;
    bool created_ = false;
    bool validating_ = false;
    bool drawing_ = false;
    bool arranging_ = false;
};

using ControlPtr = Ptr<Control>;

} // namespace ui
