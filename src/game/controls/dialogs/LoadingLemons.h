#pragma once

#include "platform/display/Image.h"
#include "platform/ui/Control.h"

namespace brivio {

class LoadingJumpingLemonMC : public ui::Control {
public:
    LoadingJumpingLemonMC();

private:
    void initialize() override;
    void jump();

    display::Ptr<display::Image> shadow_;
    display::Ptr<display::Image> lemon_;
};

/// A turning slice of lemon: a dark one, and optionally a light one over it.
class LoadingRotatingLemonMC : public ui::Control {
public:
    explicit LoadingRotatingLemonMC(bool withLightLemon);

private:
    QSizeF addSlice(const char* symbol, double offset);
};

} // namespace brivio
