#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/ScrollMotion.h"

namespace ui {

class ScrollBar;

/// Whether a finger scrolls an axis: Auto, when the content is larger than the view. Code always can.
enum class ScrollPolicy { Auto, On, Off };

/// A view on content that may be larger. It clips, and has elastic edges, unless told otherwise.
/// Dragging it cancels the press of whatever is under the finger.
class Scroller : public Control {
public:
    using ScrollBarFactory = std::function<Ptr<ScrollBar>()>;

    /// A drag begins and ends. What a listener of the end does to position and padding counts for the release.
    static constexpr runtime::EventType<> BEGIN_INTERACTION{"beginInteraction"};
    static constexpr runtime::EventType<> END_INTERACTION{"endInteraction"};
    /// A drag or a timed scroll begins; the position changes, for any reason; the content has come to rest.
    static constexpr runtime::EventType<> SCROLL_START{"scrollStart"};
    static constexpr runtime::EventType<> SCROLL{"scroll"};
    static constexpr runtime::EventType<> SCROLL_COMPLETE{"scrollComplete"};

    void setHorizontalScrollPolicy(ScrollPolicy policy) { horizontal_.policy = policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { vertical_.policy = policy; }
    void setScrollPolicies(ScrollPolicy horizontal, ScrollPolicy vertical);
    void setElasticEdges(bool elastic) { horizontal_.range.elastic = vertical_.range.elastic = elastic; }

    /// Negative while the content is pulled past its start. The maximums are those of the last draw.
    [[nodiscard]] double horizontalScrollPosition() const { return horizontal_.position; }
    [[nodiscard]] double verticalScrollPosition() const { return vertical_.position; }
    [[nodiscard]] double maxVerticalScrollPosition() const { return vertical_.range.max; }
    void setVerticalScrollPosition(double position) { jump(vertical_, position); }

    /// Pages lie side by side, each as wide as the view. The index is that of the nearest, also during a drag.
    void setSnapToPages(bool snap) { snapToPages_ = snap; }
    [[nodiscard]] int pageIndex() const;
    void scrollToPage(int index, double seconds = 0);

    /// Around the view; a layout's own padding scrolls with the content.
    [[nodiscard]] const Insets& padding() const { return padding_; }
    void setPadding(const Insets& padding) { update(padding_, padding); }
    [[nodiscard]] double paddingTop() const { return padding_.top; }
    void setPaddingTop(double top) { update(padding_.top, top); }
    [[nodiscard]] const QRectF& viewport() const { return viewport_; }
    /// The content's size at the last arrangement.
    [[nodiscard]] const QSizeF& contentSize() const { return contentSize_; }

    void setClipContent(bool clip) { update(clipContent_, clip); }
    /// Shows, and lets the finger drag, this much beyond the view.
    void setViewOutset(const Insets& outset) { update(outset_, outset); }
    /// For content that is not clipped: leaves out the children that lie wholly outside the view.
    void setHidesChildrenOutOfView(bool hide) { update(hidesOutOfView_, hide); }

    void setScrollBarFactories(ScrollBarFactory horizontal, ScrollBarFactory vertical);
    void setShowsScrollBars(bool show) { showsScrollBars_ = show; }

    /// Adds a part that lies beneath the content and does not scroll.
    template<class T>
    Ptr<T> addUnderContent(Ptr<T> part)
    {
        return addPart(std::move(part), 0);
    }

protected:
    Scroller();

    /// The part that scrolls.
    [[nodiscard]] display::Container& content() const { return *content_; }

    /// Lays the content out for a view of this room, and returns its size.
    virtual QSizeF arrangeContent(const Room& view) = 0;
    /// The room that a header and the like take around the view, within the control's.
    [[nodiscard]] virtual Insets measureFrame(Room& /*room*/) { return {}; }
    virtual void placeFrame() { }
    virtual void onScroll() { }

    void arrange() override;
    [[nodiscard]] bool followsChildren() const override { return true; }
    [[nodiscard]] Object* hitTestContent(QPointF point) override;

private:
    struct Axis {
        Direction direction;
        ScrollPolicy policy = ScrollPolicy::Auto;
        ScrollRange range;
        double position = 0;
        display::Animation glide;
        double glideTarget = 0;
        ScrollBarFactory barFactory;
        Ptr<ScrollBar> bar;

        [[nodiscard]] double of(QPointF point) const;
        [[nodiscard]] bool followsFinger() const;
    };

    struct Drag {
        Axis* axis;
        double origin; // the position, plus where the finger is
        Speedometer speedometer;
        bool released = false;
    };

    struct PageRequest {
        int index;
        double seconds;
    };

    void touchBegan(const display::Touch& touch);
    void touchMoved(const display::Touch& touch);
    void touchEnded(const display::Touch& touch);
    void wheel(const display::Wheel& wheel);
    void beginDrag(Axis& axis, QPointF finger);
    void endDrag();

    void jump(Axis& axis, double position);
    void glide(Axis& axis, const Glide& glide);
    void finishGlide(Axis& axis);
    void moveTo(Axis& axis, double position);
    void setRange(Axis& axis, double contentLength, double viewLength);
    void placeContent();
    void flashBar(Axis& axis);

    Ptr<display::Container> content_;
    Axis horizontal_{Direction::Horizontal};
    Axis vertical_{Direction::Vertical};
    std::optional<Drag> drag_;
    std::optional<PageRequest> pageRequest_;
    QRectF viewport_;
    QSizeF contentSize_;
    Insets padding_;
    Insets outset_;
    bool snapToPages_ = false;
    bool clipContent_ = true;
    bool hidesOutOfView_ = false;
    bool showsScrollBars_ = true;
};

} // namespace ui
