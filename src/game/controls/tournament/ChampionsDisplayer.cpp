/*
 * Builds one avatar per champion, in list order, inside a strip that scrolls sideways.
 */
#include "game/controls/tournament/ChampionsDisplayer.h"

#include "game/controls/player/Avatar.h"
#include "game/data/GameData.h"

namespace brivio {

ChampionsDisplayer::ChampionsDisplayer(RefList<Player> champions, const ChampionsOptions& options)
    : champions_(std::move(champions))
{
    const Insets margins = dp({15, 13, 2, 10});
    setLayout(ui::HorizontalLayout{.gap = 15_dp, .padding = margins});
    setScrollPolicies(ui::ScrollPolicy::Auto, ui::ScrollPolicy::Off);
    // With the pivot at the inner corner, setPosition() needs no correction for the margins.
    setPivot(margins.left, margins.top);
    setHeight(dp(Avatar::DEFAULT_SIZE) + margins.vertical());
    // Reads the member, because the parameter has been moved from.
    for (const Ref<Player>& champion : champions_) {
        const bool isSelf = equivalentTo(GameData::player)(champion);
        add<Avatar>(
            champion,
            AvatarOptions{.linkToProfile = options.linkToProfile && !isSelf, .displayMedal = options.displayMedals});
    }
}

} // namespace brivio
