#pragma once

#include "game/Design.h"
#include "platform/ui/Label.h"

namespace brivio {

/// A place in the global ranking on a gauge that reads from the last place, at the left, to the first: a better
/// place means a longer fill, green for the best third of the field, orange for the middle one and red for the rest.
class ProfileStatRankDisplayer : public ui::Control {
public:
    enum class Fill { Green, Orange, Red };

    static constexpr double OUTLINE_PADDING = 7;
    static constexpr double FILL_OFFSET = 2;
    static constexpr double PADDING_V = 5;

    /// `rank` counts from 0, and is -1 when unknown.
    ProfileStatRankDisplayer(int rankMax, int rank);

    /// Unknown ranks, and fields of fewer than two players, stand in the middle and at the top.
    [[nodiscard]] static Fill fillOf(int rankMax, int rank);
    /// From 0, the left end, to 1.
    [[nodiscard]] static double positionOf(int rankMax, int rank);

private:
    void draw() override;

    double position_;
    ui::ObjectPtr fill_;
    ui::ObjectPtr outline_;
    ui::ObjectPtr cursor_;
    Ptr<ui::Label> total_;
    Ptr<ui::Label> first_;
    Ptr<ui::Label> place_;
};

/// A title over a panel with the gauge of the player's place.
class ProfileRankGroup : public ui::Control {
public:
    ProfileRankGroup(const QString& title, int rankMax, int rank = -1);
    /// Where the panel starts under the title.
    [[nodiscard]] double panelTop() const { return panel_->y(); }

private:
    void draw() override;

    Ptr<ui::Label> title_;
    ui::ObjectPtr panel_;
    Ptr<ProfileStatRankDisplayer> gauge_;
};

} // namespace brivio
