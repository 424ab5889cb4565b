#pragma once

#include "game/event/AppEvent.h"

// What the flows hand to their screens. A screen that takes inputs derives from their struct, and finds the fields set
// when it is initialised; a flow gives them with withData().

namespace brivio {

class ThemePicker;

struct UsernameInputs {
    bool isNew = false;
    QString email;
};

struct MaintenanceInputs {
    QString message;
};

struct ProfileInputs {
    Ref<Player> player;
};

struct ChatInputs {
    Ref<Player> opponent;
};

/// With neither, the opponent is a random one.
struct HeadsUpThemePickerInputs {
    QString opponentId;
    QString opponentFbId;
};

struct StakeSelectInputs {
    Ref<Theme> theme;
    std::shared_ptr<ThemePicker> themePicker;
};

/// For the play, summary and results screens that are given their game.
struct GameInputs {
    Ref<Game> game;
};

struct TournamentFriendJostledInputs {
    Ref<TournamentGame> game;
    Ref<Player> friendPlayer;
};

using RankingFriendJostledInputs = JostledRankingFriendEvent;

struct WeekMedalsInputs {
    /// By cup.
    std::vector<int> wonMedals;
};

} // namespace brivio
