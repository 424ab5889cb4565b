#pragma once

#include "platform/ui/Label.h"

namespace brivio {

/// Announces, between two rulers, the coins that joining through Facebook brings. It needs a width.
class FacebookCoinsHook : public ui::Control {
public:
    FacebookCoinsHook(int coinsForFb, double gap);

private:
    void draw() override;

    double gap_;
    ui::ObjectPtr leftRuler_;
    ui::ObjectPtr coins_;
    ui::Ptr<ui::Label> label_;
    ui::ObjectPtr rightRuler_;
};

} // namespace brivio
