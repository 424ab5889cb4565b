#pragma once

#include <QString>
#include <map>

namespace brivio {

/// How a counter takes a new value, and when it completes an achievement.
enum class StatProgressType { SET, ONESHOT, ACCUMULATE, HIGHEST, LOWEST };

[[nodiscard]] double initialValue(StatProgressType type);
/// Returns whether this counts as a change. A SET counter is only ever set by the backend.
bool updateProgress(StatProgressType type, double& progress, double value);
[[nodiscard]] bool completesCriteria(StatProgressType type, double progress, double requiredValue);

/// The statistics that are counted for every player.
struct StatCriteria {
    static constexpr auto FINISH_TUTORIAL = "FINISH_TUTORIAL";
    static constexpr auto LOGIN_WITH_FACEBOOK = "LOGIN_WITH_FACEBOOK";
    static constexpr auto CORRECT_ANSWERS_PERCENTAGE = "CORRECT_ANSWERS_PERCENTAGE";
    static constexpr auto INVITE_FRIENDS = "INVITE_FRIENDS";
    static constexpr auto EARN_COINS = "EARN_COINS";
    static constexpr auto PLAY_TURNS = "PLAY_TURNS";
    static constexpr auto PLAY_WITH_DIFFERENT_PLAYERS = "PLAY_WITH_DIFFERENT_PLAYERS";
    static constexpr auto PLAY_GAMES = "PLAY_GAMES";
    static constexpr auto PLAY_CHALLENGES = "PLAY_CHALLENGES";
    static constexpr auto CREATE_CHALLENGES = "CREATE_CHALLENGES";
    static constexpr auto PICKUP_CHALLENGES = "PICKUP_CHALLENGES";
    static constexpr auto PLAY_TOURNAMENTS = "PLAY_TOURNAMENTS";
    static constexpr auto PLAY_WITH_DIFFERENT_THEMES = "PLAY_WITH_DIFFERENT_THEMES";
    static constexpr auto FINISH_TURN_FAST = "FINISH_TURN_FAST";
    static constexpr auto AVERAGE_TURN_TIME = "AVERAGE_TURN_TIME";
    static constexpr auto WIN_HEADSUP = "WIN_HEADSUP";
    static constexpr auto LOSE_HEADSUP = "LOSE_HEADSUP";
    static constexpr auto WIN_CHALLENGES = "WIN_CHALLENGES";
    static constexpr auto LOSE_CHALLENGES = "LOSE_CHALLENGES";
    static constexpr auto WIN_STREAK = "WIN_STREAK";
    static constexpr auto WIN_STREAK_RECORD = "WIN_STREAK_RECORD";
    static constexpr auto WIN_CATEGORY = "WIN_CATEGORY";
    static constexpr auto LOSE_CATEGORY = "LOSE_CATEGORY";
    static constexpr auto WIN_TOURNAMENT_MEDALS = "WIN_TOURNAMENT_MEDALS";
    static constexpr auto CHOOSE_THEME_TO_PLAY = "CHOOSE_THEME_TO_PLAY";
    static constexpr auto FINISH_TURNS = "FINISH_TURNS";
    static constexpr auto TIMEOUT_TURNS = "TIMEOUT_TURNS";
    static constexpr auto PURCHASE_PRODUCTS = "PURCHASE_PRODUCTS";
    static constexpr auto COMPLETE_ACHIEVEMENTS = "COMPLETE_ACHIEVEMENTS";

    [[nodiscard]] static const std::map<QString, StatProgressType>& criterias();
    /// A criterion that only a newer backend knows is SET: it is left alone here.
    [[nodiscard]] static StatProgressType progressType(const QString& criteria);
};

} // namespace brivio
