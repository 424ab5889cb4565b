#include "game/analytics/AnalyticsHelpers.h"

#include "game/backend/Config.h"
#include "game/cache/Cache.h"
#include "game/data/GameData.h"
#include "game/data/PrePlayerTests.h"
#include "game/model/ChallengeGame.h"
#include "game/model/HeadsUpGame.h"
#include "game/model/Player.h"
#include "game/model/TournamentGame.h"
#include "game/utils/Dates.h"
#include "platform/runtime/Device.h"

namespace brivio {

bool AnalyticsHelpers::isFirstLaunch()
{
    if (Cache::launchCount.get() != 0)
        return false;
    cacheFirstLaunch();
    return true;
}

void AnalyticsHelpers::cacheFirstLaunch()
{
    Cache::launchCount.put(1);
    Cache::launchCount.flush();
}

bool AnalyticsHelpers::hasAlreadyClickedOnGameModeBtn(const QString& tabId)
{
    return Cache::gameModesBtnClicks.get().contains(tabId);
}

void AnalyticsHelpers::cacheHomeSubBtnClick(const QString& tabId)
{
    Cache::gameModesBtnClicks.edit([&](auto& clicks) { clicks[tabId] = true; });
}

QString AnalyticsHelpers::getGameTypeFromTurn(const Ref<Turn>& turn)
{
    if (std::dynamic_pointer_cast<HeadsUpTurn>(turn))
        return "Versus";
    if (std::dynamic_pointer_cast<ChallengeTurn>(turn))
        return "Challenge";
    return std::dynamic_pointer_cast<TournamentTurn>(turn) ? "Tournament" : "";
}

QString AnalyticsHelpers::getRankForTwoPlayersTurn(const Ref<Turn>& turn, int index)
{
    const auto game = std::static_pointer_cast<TwoPlayersGame>(turn->getGame());
    const Ref<Turn> other = itemAt(game->turns, index == 0 ? 1 : 0);
    if (!turn->endReached() && (index == 0 || !other || !other->endReached()))
        return TIME_OUT;
    if (index != 1)
        return {};
    return equivalentTo(GameData::player)(game->winner) ? "1" : "2";
}

double AnalyticsHelpers::getTimeForTwoPlayersTurn(const Ref<Turn>& turn, const QString& rank)
{
    if (rank == TIME_OUT)
        return Config::getInt(Turn::MAX_TURN_TIME);
    return rank == "2" ? -1 : turn->getTime() / 1000;
}

amf::Map AnalyticsHelpers::getTestGroups()
{
    amf::Map groups;
    if (!GameData::player) {
        if (const auto* group = PrePlayerTests::getSubscribeTestGroup())
            groups[PrePlayerTests::getSubscribeTestName()] = group->name;
        return groups;
    }
    for (const QString& id : GameData::player->prePlayerTestsGroupsIDs) {
        const QStringList names = PrePlayerTests::getNamesFromID(id);
        groups[names.value(0)] = names.value(1);
    }
    for (const Ref<ABTestGroup>& group : GameData::player->testGroups) {
        if (group && group->active)
            groups[group->testName] = group->groupName;
    }
    return groups;
}

QString AnalyticsHelpers::getCreatedDateForMixpanel()
{
    return Dates::formatUTC(GameData::requirePlayer().createdAt, "yyyy-MM-dd'T'HH:mm:ss");
}

bool AnalyticsHelpers::hasNewFavouriteTheme(const std::optional<RefList<Theme>>& last, const RefList<Theme>& current)
{
    return !last || !std::ranges::equal(*last, current, {}, &Theme::id, &Theme::id);
}

QString AnalyticsHelpers::getMacAddress()
{
    QStringList addresses = runtime::Device::current().hardwareAddresses;
    addresses.removeAll("");
    return addresses.value(0);
}

} // namespace brivio
