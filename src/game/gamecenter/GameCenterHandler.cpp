/*
 * Passes achievement progress on to Game Center as a fraction from 0 to 1. init() starts the
 * sign-in, and until the service reports itself authenticated, progress reports are dropped.
 * Nothing here queues a dropped report for later.
 */
#include "game/gamecenter/GameCenterHandler.h"

#include "game/model/StatCriteria.h"
#include "platform/kits/GameCenter.h"
#include "platform/runtime/Logger.h"

namespace brivio {

using kits::GameCenter;

namespace {

const runtime::Logger logger{"GameCenterHandler"};

double fractionDone(const Achievement& achievement, double progress)
{
    const auto type = StatCriteria::progressType(achievement.criteria);
    // Only these two types have partial progress: 3 of 10 gives 0.3, and 12 of 10 is capped at 1.
    // The other types stay at 0 until the achievement is completed.
    const bool grows = type == StatProgressType::ACCUMULATE || type == StatProgressType::HIGHEST;
    return grows ? std::min(progress / achievement.requiredValue, 1.0) : 0;
}

} // namespace

void GameCenterHandler::init()
{
    if (!GameCenter::isSupported()) {
        logger.info("Game Center is not supported.");
        return;
    }
    auto& service = GameCenter::instance();
    service.addEventListener(GameCenter::AUTHENTICATED, runtime::forever(),
                             [] { logger.info("Game center authentication successful."); });
    service.addEventListener(GameCenter::AUTHENTICATION_FAILED, runtime::forever(),
                             [] { logger.info("Game center authentication failed."); });
    service.addEventListener(GameCenter::ACHIEVEMENT_REPORTED, runtime::forever(),
                             [] { logger.info("Successfully reported achievement."); });
    // Comes after the listeners are in place, so that they hear the outcome however soon it
    // arrives.
    service.authenticateLocalPlayer();
}

void GameCenterHandler::reportAchievementProgress(const Ref<Achievement>& achievement,
                                                  const Ref<PlayerStatCriteriaProgress>& counter, bool completes)
{
    auto& service = GameCenter::instance();
    // An achievement without a Game Center id has no counterpart there and is skipped.
    if (!service.isAuthenticated() || !achievement || !counter || achievement->gameCenterId.isEmpty())
        return;
    // Completion overrides the counter, so an achievement without partial progress is still
    // reported as 1.
    const double fraction = completes ? 1 : fractionDone(*achievement, counter->progress);
    if (fraction > 0) {
        logger.info("Reporting achievement progress in Game Center : {0}, {1}%", achievement, fraction * 100);
        service.reportAchievement(achievement->gameCenterId, fraction);
    }
}

} // namespace brivio
