#pragma once

#include "game/model/Achievement.h"
#include "game/model/Player.h"

namespace brivio {

class LoginResult : public AchievementsResult {
    AMF_RECORD

    Ref<Player> player;
    QString email;
    /// The sign-in created the account.
    bool isNew = false;
};

} // namespace brivio
