#pragma once

#include "server/content/Edition.h"
#include "server/content/Ladder.h"
#include "server/content/QuestionBank.h"
#include "server/content/Settings.h"
#include "server/content/StandIns.h"

namespace brivio::server {

struct Avatar {
    int hair = 0;
    int face = 0;
    int mouth = 0;
    int eyes = 0;
    int accessory = 0;

    [[nodiscard]] bool isValid() const;
};

struct HousePlayer {
    QString username;
    int skill = 0;
    Avatar avatar;
};

/// Everything in the content folder. A broken file throws runtime::Error with its name and line.
struct Content {
    explicit Content(const QDir& folder);

    [[nodiscard]] const Edition& edition(Language language) const { return editions[static_cast<int>(language)]; }
    [[nodiscard]] const Ladder& ladder(Language language) const { return ladders[static_cast<int>(language)]; }
    /// Changes whenever a record that devices keep does. Take it before the records are dated.
    [[nodiscard]] QString digest() const;

    Settings settings;
    std::array<Edition, 2> editions;
    std::array<Ladder, 2> ladders;
    QuestionBank questions;
    std::vector<HousePlayer> housePlayers;
    StandIns standIns;
};

} // namespace brivio::server
