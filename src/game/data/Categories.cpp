/*
 * Keeps the categories in the cache and passes each incoming batch on to the themes.
 */
#include "game/data/Categories.h"

#include "game/cache/Cache.h"
#include "game/data/MergeNewer.h"
#include "game/data/Themes.h"

namespace brivio {

RefList<Category> Categories::categories()
{
    return Cache::categories.get();
}

Ref<Category> Categories::getCategoryById(const QString& id)
{
    return findFirst(categories(), hasId(id));
}

void Categories::update(const RefList<Category>& incoming)
{
    Cache::categories.edit([&](auto& stored) { mergeNewer(stored, incoming); });
    // Gets only the incoming categories, not the merged list.
    Themes::updateThemesFromCategories(incoming);
}

} // namespace brivio
