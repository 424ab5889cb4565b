#pragma once

#include "game/model/Types.h"

namespace brivio {

class AnalyticsHelpers {
public:
    static constexpr auto TIME_OUT = "Time out";

    /// True only for the very first call on an installation.
    [[nodiscard]] static bool isFirstLaunch();
    static void cacheFirstLaunch();
    [[nodiscard]] static bool hasAlreadyClickedOnGameModeBtn(const QString& tabId);
    static void cacheHomeSubBtnClick(const QString& tabId);

    [[nodiscard]] static QString getGameTypeFromTurn(const Ref<Turn>& turn);
    /// "1", "2" or TIME_OUT; empty for a first turn that reached its end.
    [[nodiscard]] static QString getRankForTwoPlayersTurn(const Ref<Turn>& turn, int index);
    /// Seconds, or -1 for a lost turn.
    [[nodiscard]] static double getTimeForTwoPlayersTurn(const Ref<Turn>& turn, const QString& rank);

    /// The group of each A/B test, by the test's name: the player's, or the device's while nobody is signed in.
    [[nodiscard]] static amf::Map getTestGroups();
    [[nodiscard]] static QString getCreatedDateForMixpanel();
    [[nodiscard]] static bool hasNewFavouriteTheme(const std::optional<RefList<Theme>>& last,
                                                   const RefList<Theme>& current);
    [[nodiscard]] static QString getMacAddress();
};

} // namespace brivio
