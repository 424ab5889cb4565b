#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/PopUps.h"

namespace ui {

/// A bubble that opens above its origin, with an arrow at its bottom that points at it and counts in its height.
/// Closing disposes it and its content.
class Callout : public Control {
public:
    using Factory = std::function<Ptr<Callout>()>;

    struct Options {
        bool modal = true;
        OverlayFactory overlayFactory;
    };

    static constexpr runtime::EventType<> CLOSE{"close"};

    /// For all callouts. Without an overlay factory of their own they use the pop-ups'.
    static void setFactory(Factory factory);
    static void setOverlayFactory(OverlayFactory factory);
    static void setStagePadding(const Insets& padding);

    static Ptr<Callout> show(ObjectPtr content, const ObjectPtr& origin);
    static Ptr<Callout> show(ObjectPtr content, const ObjectPtr& origin, const Options& options);

    [[nodiscard]] const ObjectPtr& content() const { return content_; }
    void setContent(ObjectPtr content) { replacePart(content_, std::move(content)); }
    /// The callout follows its origin, and closes when that leaves the stage, until it is given none.
    [[nodiscard]] ObjectPtr origin() const { return origin_.lock(); }
    void setOrigin(const ObjectPtr& origin);

    void setPadding(const Insets& padding) { update(padding_, padding); }
    /// The arrow's position is its top-left corner.
    void setBottomArrow(ObjectPtr arrow) { replacePart(arrow_, std::move(arrow)); }
    void setCloseOnTouchBeganOutside(bool close) { closeOnTouchBegan_ = close; }
    void setCloseOnTouchEndedOutside(bool close) { closeOnTouchEnded_ = close; }

    void close();

protected:
    void initialize() override;
    void arrange() override;
    [[nodiscard]] bool followsChildren() const override { return true; }

private:
    void touchBegan(const display::Touch& touch);
    void touchEnded();
    void followOrigin();

    ObjectPtr content_;
    ObjectPtr arrow_;
    std::weak_ptr<Object> origin_;
    Insets padding_;
    bool followsOrigin_ = false;
    bool closeOnTouchBegan_ = true;
    bool closeOnTouchEnded_ = true;
    bool touchedOutside_ = false;
    bool closed_ = false;
};

} // namespace ui
