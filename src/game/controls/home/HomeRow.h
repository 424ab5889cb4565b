#pragma once

#include "game/Design.h"
#include "platform/ui/Control.h"

namespace brivio {

/// Where a row stands in its section, which decides the corners that are rounded.
enum class RowPlace { Middle, First, Last, Single };

/// For the rows under a section's header, which has the upper corners.
[[nodiscard]] constexpr RowPlace underHeader(bool isLastItem)
{
    return isLastItem ? RowPlace::Last : RowPlace::Middle;
}

/// The card that every row of the home lists is drawn on.
class HomeRow : public ui::Control {
public:
    static constexpr double DESIGN_HEIGHT = 110;
    static constexpr double DESIGN_SINGLE_FIRST_LAST_HEIGHT = 114;

    HomeRow();

    void setPlace(RowPlace place);

protected:
    /// Gives the row its height, and no width of its own.
    void draw() override;

private:
    RowPlace place_ = RowPlace::Middle;
};

} // namespace brivio
