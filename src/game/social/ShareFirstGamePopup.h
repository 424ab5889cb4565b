/*
 * Static entry points that set up, check and show a pop-up.
 */
#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class ShareFirstGamePopup {
public:
    static void init();
    [[nodiscard]] static bool canShowPopUp();
    static void show(Callback onComplete);
};

} // namespace brivio
