#pragma once

#include "game/model/Types.h"
#include "game/screens/managers/ScreenManager.h"

namespace brivio {

/// From the welcome screen to a signed-in player at home.
class LoginScreenManager : public ScreenManager {
public:
    static constexpr auto CLASS_NAME = "LoginScreenManager";

    LoginScreenManager();

    void onSubscribeBtn();
    void onLoginBtn();
    void onForgotCredentialsBtn();
    void onLoginWithFacebook(const Ref<Player>& player, bool isNew);
    void onLoginComplete();
};

} // namespace brivio
