#pragma once

#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// The results of a week that has ended, which the home screen shows as one of its pop-ups.
class TournamentWeekResultsScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "TournamentWeekResultsScreenManager";

    explicit TournamentWeekResultsScreenManager(std::function<void()> onComplete = {});

    static void needsToBeDisplayed();
    [[nodiscard]] static bool canDisplay();
    /// Calls back once the flow has ended.
    static void display(std::function<void()> onComplete);

    void onNoMedalsWon();
    void onMedalsWon(const std::vector<int>& wonMedals);

private:
    void dispose() override;

    std::function<void()> onComplete_;
};

} // namespace brivio
