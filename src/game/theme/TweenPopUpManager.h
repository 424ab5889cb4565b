#pragma once

#include "game/theme/AppTheme.h"
#include "platform/display/Animator.h"
#include "platform/ui/PopUps.h"

namespace ui {
class Callout;
}

namespace brivio {

/// How one pop-up comes and goes. A duration of 0 is no animation.
struct PopUpTweenProperties {
    Align appearFrom = Align::Top;
    double appearDuration = 0.3;
    display::Ease appearTransition = display::Ease::Out;
    Align disappearTo = Align::Left;
    double disappearDuration = 0.3;
    display::Ease disappearTransition = display::Ease::In;
    double overlayAlpha = AppTheme::MODAL_OVERLAY_ALPHA;
};

/// Stands behind ui::PopUps. Pop-ups slide to the centre over an overlay that fades in, so an animated one is always
/// modal and centred; callouts grow out of their arrow. Appearances are announced on the app's bus.
class TweenPopUpManager : public ui::PopUpManager {
public:
    static constexpr PopUpTweenProperties INSTANT{.appearDuration = 0, .disappearDuration = 0};

    /// For the next pop-up only.
    static void setNextPopUpProperties(const PopUpTweenProperties& properties);

    void add(const ui::ObjectPtr& popUp, const ui::PopUpOptions& options) override;
    void remove(const ui::ObjectPtr& popUp, bool dispose) override;

private:
    /// A pop-up that is not leaving yet. It owns its entrance, which therefore ends when the pop-up is removed.
    struct Shown : runtime::Owner {
        PopUpTweenProperties properties;
        display::Animator clock{this};
    };

    void slideIn(const ui::ObjectPtr& popUp, Shown& shown);
    void grow(ui::Callout& callout, Shown& shown);

    std::map<std::weak_ptr<display::Object>, Shown, std::owner_less<>> shown_;
};

} // namespace brivio
