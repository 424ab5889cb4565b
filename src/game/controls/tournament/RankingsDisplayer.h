#pragma once

#include "game/model/Types.h"
#include "platform/ui/Control.h"

namespace brivio {

/// The ranking of a finished round, as rows that slide in from the left one by one.
class RankingsDisplayer : public ui::Control {
public:
    /// A hidden row waits its own width and `hideOffset` device pixels to the left of its place.
    explicit RankingsDisplayer(const Ref<TournamentGame>& game, bool hideAll = true, double hideOffset = 0);

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows_.size()); }
    /// Positions count from 0, the first place.
    void show(int position);
    void hide(int position);

private:
    void draw() override;

    double hideOffset_;
    std::vector<ui::ControlPtr> rows_;
};

} // namespace brivio
