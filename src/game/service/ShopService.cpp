/*
 * Sends a theme purchase to the backend; a null theme throws before any request.
 */
#include "game/service/ShopService.h"

namespace brivio {

void ShopService::buyTheme(const Ref<Theme>& theme, Callback onSuccess, FailureCallback onFailure)
{
    if (!theme)
        throw Error("No theme!");
    tell({SERVICE, "buyTheme"}, {theme->id}, onSuccess, onFailure);
}

} // namespace brivio
