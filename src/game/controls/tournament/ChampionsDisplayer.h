#pragma once

#include "game/model/Types.h"
#include "platform/ui/ScrollContainer.h"

namespace brivio {

struct ChampionsOptions {
    /// The player's own avatar never links.
    bool linkToProfile = true;
    bool displayMedals = false;
};

/// A strip of avatars that scrolls sideways. It has margins for their badges; its position is the first avatar's.
class ChampionsDisplayer : public ui::ScrollContainer {
public:
    explicit ChampionsDisplayer(RefList<Player> champions, const ChampionsOptions& options = {});

    [[nodiscard]] const RefList<Player>& getChampions() const { return champions_; }

private:
    RefList<Player> champions_;
};

} // namespace brivio
