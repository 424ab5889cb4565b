#pragma once

#include "game/model/BackendError.h"
#include "platform/ui/Panel.h"

namespace brivio {

/// Offers a video in return for a free avatar. There is one at most.
class FreeAvatarPopup : public ui::Panel {
public:
    explicit FreeAvatarPopup(Callback onWatch);

    /// Does nothing while one is shown. The watch button calls back, then closes it; the close button only closes it.
    static void show(Callback onWatch);
    static void hide();
    [[nodiscard]] static bool isShown();

private:
    void watch();

    Callback onWatch_;
};

} // namespace brivio
