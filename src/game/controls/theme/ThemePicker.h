#pragma once

namespace brivio {

class ThemePicker {
public:
    /// Makes the next picker draw a new list of themes.
    static void resetCurrentThemes();
};

} // namespace brivio
