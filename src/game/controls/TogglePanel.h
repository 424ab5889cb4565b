/*
 * Declares a collapsible panel whose state changes at two moments: isExpanded as soon as expand or
 * collapse is called, and the rest as the animation starts and ends. Listeners can follow the
 * animation through the four events.
 */
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/ScrollContainer.h"

namespace brivio {

/// A button over a content area that it opens and closes. The panel starts closed.
class TogglePanel : public ui::ScrollContainer {
public:
    // The begin events come from the start of the tween and the complete events from its end. A
    // tween replaced by a newer request sends no complete event.
    static constexpr runtime::EventType<> EXPAND_BEGIN{"TogglePanel.ExpandBegin"};
    static constexpr runtime::EventType<> EXPAND_COMPLETE{"TogglePanel.ExpandComplete"};
    static constexpr runtime::EventType<> COLLAPSE_BEGIN{"TogglePanel.CollapseBegin"};
    static constexpr runtime::EventType<> COLLAPSE_COMPLETE{"TogglePanel.CollapseComplete"};

    TogglePanel(display::Ptr<ui::ToggleButton> headerBtn, ui::ControlPtr panelContent,
                double expandOrCollapseDuration = 0.3);

    [[nodiscard]] ui::ToggleButton& headerBtn() const { return *headerBtn_; }
    [[nodiscard]] const ui::ControlPtr& panelContent() const { return panelContent_; }
    void setPanelContent(ui::ControlPtr content);

    [[nodiscard]] bool isExpanded() const { return isExpanded_; }
    // True from the start of the opening tween until it ends or a collapse is asked for.
    [[nodiscard]] bool isExpanding() const { return isExpanding_; }
    // Seconds; without a value, the duration given to the constructor applies.
    void expand(std::optional<double> duration = {});
    void collapse(std::optional<double> duration = {});
    /// Makes an open panel follow a change of its content's height.
    void resizeToContent();

private:
    void initialize() override;
    void beginExpanding();
    void finishExpanding();
    void beginCollapsing();
    void finishCollapsing();
    [[nodiscard]] double contentHeight() const;

    display::Ptr<ui::ToggleButton> headerBtn_;
    display::Ptr<ui::ScrollContainer> container_;
    ui::ControlPtr panelContent_;
    double expandOrCollapseDuration_;
    bool isExpanded_ = false;
    bool isExpanding_ = false;
    // Holds the height tweens and the delayed resize, so that one purge cancels them all.
    display::Animator clock_{this};
};

} // namespace brivio
