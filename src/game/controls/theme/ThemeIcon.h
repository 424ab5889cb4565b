#pragma once

#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

/// A theme's picture. It stays empty for a theme whose picture this version does not have.
class ThemeIcon : public ui::Control {
public:
    /// The side, in design pixels.
    static constexpr double SIZE = 88;

    explicit ThemeIcon(const Ref<Theme>& theme = {});

    [[nodiscard]] const Ref<Theme>& theme() const { return theme_; }
    void setTheme(const Ref<Theme>& theme);

private:
    Ref<Theme> theme_;
};

} // namespace brivio
