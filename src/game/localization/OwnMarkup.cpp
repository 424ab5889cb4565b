/*
 * Wraps localized texts and the name or description fields of two record types in Markup as they
 * stand, with no escaping step here, so that markup characters in them keep their meaning.
 */
#include "game/localization/OwnMarkup.h"

#include "game/localization/LocalizedStrings.h"
#include "game/model/Achievement.h"
#include "game/model/StoreProductId.h"

namespace vec {

Markup OwnMarkup::localized(const QString& key)
{
    return Markup(brivio::LocalizedStrings::get(key));
}

Markup OwnMarkup::nameOf(const brivio::Achievement& achievement)
{
    return Markup(achievement.name);
}

Markup OwnMarkup::descriptionOf(const brivio::Achievement& achievement)
{
    return Markup(achievement.description);
}

Markup OwnMarkup::descriptionOf(const brivio::StoreProductId& product)
{
    return Markup(product.description);
}

} // namespace vec
