#pragma once

#include "game/Design.h"
#include "game/model/Types.h"
#include "platform/ui/Label.h"

namespace brivio {

/// One row of a round's ranking: the place, the player, the time, and a picture of what that place earns.
class RankDisplayer : public ui::Control {
public:
    /// The rank counts from 0, and is -1 for a turn that missed the target.
    RankDisplayer(const Ref<TournamentStep>& step, int rank, const Ref<Player>& player, const QString& time);

private:
    void draw() override;

    ui::ObjectPtr avatar_;
    Ptr<ui::Label> name_;
    Ptr<ui::Label> time_;
    // Either may be missing.
    ui::ObjectPtr rank_;
    ui::ObjectPtr reward_;
};

} // namespace brivio
