#pragma once

#include "game/model/BackendError.h"

namespace brivio {

class Social {
public:
    [[nodiscard]] static bool hasFacebookSession();
    static void closeFacebookSession(Callback onClosed);
    static void getFriendsFromFacebook(ResultCallback<std::vector<amf::Map>> onSuccess, FailureCallback onFailure);
    static void getInvitableFriendsFromFacebook(ResultCallback<std::vector<amf::Map>> onSuccess,
                                                FailureCallback onFailure);
};

} // namespace brivio
