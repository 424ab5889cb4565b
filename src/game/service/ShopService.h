/*
 * Declares the theme purchase, whose outcome comes back through one of two callbacks.
 */
#pragma once

#include "game/model/Theme.h"
#include "game/service/BackendService.h"

namespace brivio {

class ShopService : BackendService {
public:
    static void buyTheme(const Ref<Theme>& theme, Callback onSuccess, FailureCallback onFailure);

private:
    static constexpr auto SERVICE = "ShopService";
};

} // namespace brivio
