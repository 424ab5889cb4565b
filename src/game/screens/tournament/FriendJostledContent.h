#pragma once

#include "game/controls/results/FriendJostledMC.h"
#include "game/controls/social/Share.h"
#include "platform/ui/Group.h"

namespace brivio {

/// The overtaking of a friend, then a button to share it and one to go on. Both overtaken-friend screens show it.
class FriendJostledContent : public ui::Group {
public:
    static constexpr double PADDING = 40;
    static constexpr double GAP = 25;

    FriendJostledContent(Ptr<FriendJostledMC> mc, const Ref<Player>& friendPlayer, Share::Overtaking kind);

private:
    void initialize() override;

    Ptr<FriendJostledMC> mc_;
    Ref<Player> friend_;
    Share::Overtaking kind_;
    ui::ControlPtr bottomGroup_;
};

} // namespace brivio
