/*
 * Shows a theme's picture at a fixed size, and stays empty for a null theme or one without a known
 * picture.
 */
#include "game/controls/theme/ThemeIcon.h"

#include "game/Design.h"
#include "game/assets/Assets.h"
#include "game/model/SharedAssets.h"
#include "game/model/Theme.h"
#include "platform/runtime/Logger.h"

namespace brivio {

namespace {

const runtime::Logger logger{"ThemeIcon"};

} // namespace

ThemeIcon::ThemeIcon(const Ref<Theme>& theme)
{
    setSize(dp(SIZE), dp(SIZE));
    setTheme(theme);
}

void ThemeIcon::setTheme(const Ref<Theme>& theme)
{
    if (theme_ && theme_->equivalent(theme))
        return;
    // Stored before the lookup, so a theme whose picture is missing is not looked up and warned
    // about again on an equivalent call.
    theme_ = theme;
    disposeAllChildren();
    if (!theme)
        return;
    if (const OptionalText symbol = ThemeSharedAssets::getAssetClass(theme->picto))
        addChild(AppAssets::getFixed(*symbol));
    else
        logger.warn("Missing picto class for theme {0} !", theme);
}

} // namespace brivio
