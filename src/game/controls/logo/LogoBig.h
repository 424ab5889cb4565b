#pragma once

#include "platform/ui/Control.h"

namespace brivio {

/// The game's logo. Given more room than it needs, it stands in the middle.
class LogoBig : public ui::Control {
private:
    void initialize() override;
    void draw() override;

    ui::ObjectPtr picture_;
};

} // namespace brivio
