#pragma once

#include "platform/ui/Screen.h"

namespace brivio {

/// Has the interstitial advert shown once it has slid in, and moves the chain on underneath it.
class AdsInterstitialScreen : public ui::Screen {
private:
    void initialize() override;
    void showAdvert();
    void moveOn();

    bool hasMovedOn_ = false;
};

} // namespace brivio
